#include "components/pages/create-routine-page/drag-list-item-actions.item.h"

#include "root/qml-registration.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace movara {
namespace {

constexpr char kActionsScene[] = R"(
    import QtQuick
    import Movara.CreateRoutinePage
    Item {
        DragListItemActions { objectName: "both"; deleteName: "Remove"; reorderName: "Rearrange" }
        DragListItemActions { objectName: "deleteOnly"; showReorder: false; deleteName: "Remove"; reorderName: "Rearrange" }
    })";

std::unique_ptr<QObject> makeActionsScene(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(kActionsScene, QUrl("qrc:/drag-list-item-actions-scene.qml"));
    std::unique_ptr<QObject> scene(component.create());
    EXPECT_TRUE(scene) << component.errorString().toStdString();
    return scene;
}

// Actions not yet used are a picture without buttons; a screen reader that starts finds both buttons of
// every live one, named and pressable, and actions already gone are passed over.
TEST(DragListItemActions, AScreenReaderThatStartsFindsTheButtonsOfEveryItem)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    ASSERT_FALSE(QAccessible::isActive());
    std::unique_ptr<QObject> scene = makeActionsScene(engine);
    ASSERT_TRUE(scene);
    makeActionsScene(engine).reset();
    auto *both = scene->findChild<DragListItemActions *>("both");
    auto *deleteOnly = scene->findChild<DragListItemActions *>("deleteOnly");
    ASSERT_TRUE(both && deleteOnly);
    EXPECT_FALSE(both->buttonsMade());
    EXPECT_EQ(both->findChild<QQuickItem *>("deleteButton"), nullptr);

    QAccessible::setActive(true);
    QQmlContext *context = qmlContext(both);
    for (DragListItemActions *actions : {both, deleteOnly}) {
        SCOPED_TRACE(actions->objectName().toStdString());
        EXPECT_TRUE(actions->buttonsMade());
        for (const auto &[name, spoken] : {std::pair{"deleteButton", "Remove"}, std::pair{"reorderButton", "Rearrange"}}) {
            auto *button = actions->findChild<QQuickItem *>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(QQmlProperty(button, "Accessible.name", context).read().toString(), spoken);
            EXPECT_EQ(QQmlProperty(button, "Accessible.role", context).read().toInt(), int(QAccessible::Button));
            EXPECT_EQ(button->isVisible(), actions == both || QLatin1String(name) == QLatin1String("deleteButton"));
        }
    }
    // A screen reader's press asks for the button's own action.
    QSignalSpy deletes(both, &DragListItemActions::deleteRequested);
    QSignalSpy hints(both, &DragListItemActions::reorderHintRequested);
    QObject *accessible = QQmlProperty(both->findChild<QQuickItem *>("reorderButton"), "Accessible.name", context).object();
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(QMetaObject::invokeMethod(accessible, "pressAction"));
    EXPECT_EQ(deletes.count(), 0);
    EXPECT_EQ(hints.count(), 1);
    QAccessible::setActive(false);
}

} // namespace
} // namespace movara
