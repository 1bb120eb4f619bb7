#include "components/shared/lists/list-row-part.h"

#include "components/shared/lists/list-row-components.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace movara {
namespace {

/// A row with a part that is made from one of two kinds; each made item counts itself and places itself by
/// the row's own names, as a row's menu button does.
constexpr const char *kRowScene = R"(
import QtQuick
import Movara.Shared
Item {
    id: row
    property int made: 0
    property bool wide: false
    property alias part: part
    width: 300
    height: 50
    Item { objectName: "before" }
    ListRowPart {
        id: part
        active: false
        component: row.wide ? wideKind : narrowKind
    }
    Component {
        id: narrowKind
        Item {
            objectName: "narrow"
            x: row.width - width
            width: 40
            Component.onCompleted: row.made++
        }
    }
    Component {
        id: wideKind
        Item {
            objectName: "wide"
            width: row.width
            Component.onCompleted: row.made++
        }
    }
}
)";

class RowPart : public ::testing::Test {
protected:
    QQmlEngine engine;
    std::unique_ptr<QObject> scene;
    QQuickItem *row = nullptr;
    ListRowPart *part = nullptr;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kRowScene, QUrl("qrc:/row-part-scene.qml"));
        scene.reset(component.create());
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        row = qobject_cast<QQuickItem *>(scene.get());
        part = qobject_cast<ListRowPart *>(row->property("part").value<QObject *>());
        ASSERT_NE(part, nullptr);
    }
    int made() const { return row->property("made").toInt(); }
    /// The row's children that a part made, after the ones declared in it; frees what was dropped.
    QStringList children() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (QQuickItem *child : row->childItems())
            names << child->objectName();
        return names;
    }
};

TEST_F(RowPart, MakesItsItemInTheRowOnlyWhileActiveAndDropsItWhenTurnedOff)
{
    EXPECT_EQ(part->item(), nullptr);
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(children(), QStringList{"before"});

    part->setActive(true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(part->item()->parentItem(), row);
    EXPECT_EQ(children(), (QStringList{"before", "narrow"}));
    // It sees the row's names: it stands at the row's right end, and follows the row.
    EXPECT_EQ(part->item()->x(), 260);
    row->setWidth(400);
    EXPECT_EQ(part->item()->x(), 360);

    // Turning it on again makes nothing more; off drops it from the row.
    part->setActive(true);
    EXPECT_EQ(made(), 1);
    part->setActive(false);
    EXPECT_EQ(part->item(), nullptr);
    EXPECT_EQ(children(), QStringList{"before"});
}

TEST_F(RowPart, GivesTheRowToAnItemThatDeclaresOne)
{
    // An item from a component declared elsewhere sees the row only through what it is given.
    QQmlComponent elsewhere(&engine);
    elsewhere.setData("import QtQuick\nItem { required property Item row; objectName: \"given\"; width: row.width / 2 }",
                      QUrl("qrc:/row-part-given.qml"));
    ASSERT_TRUE(elsewhere.isReady()) << elsewhere.errorString().toStdString();
    part->setComponent(&elsewhere);
    part->setActive(true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->property("row").value<QQuickItem *>(), row);
    EXPECT_EQ(part->item()->width(), 150);
    EXPECT_EQ(part->item()->parentItem(), row);
    // One that declares none is made as before: the row's own binding chooses the wide kind again.
    row->setProperty("wide", true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->objectName(), "wide");
}

TEST_F(RowPart, MakesTheOtherKindWhenItsComponentChangesAndNoneWhileInactive)
{
    row->setProperty("wide", true);
    EXPECT_EQ(made(), 0);
    part->setActive(true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->objectName(), "wide");
    EXPECT_EQ(part->item()->width(), 300);

    row->setProperty("wide", false);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->objectName(), "narrow");
    EXPECT_EQ(made(), 2);
    EXPECT_EQ(children(), (QStringList{"before", "narrow"}));
}

/// Rows of a table with every part that a row makes from a component: leading pictures, cells with a second
/// line and with pills, a cell that only a cell item draws, the check box and the menu's button.
constexpr const char *kTableScene = R"(
import QtQuick
import Movara.Shared
Column {
    id: table
    property Component custom: Component { Item { property var cellData } }
    readonly property var list: QtObject {
        property var columns: [{visible: true, share: 0.25}, {visible: true, share: 0.25}, {visible: true, share: 0.25},
                               {visible: true, share: 0.25}]
        property var actionLabels: ["Edit"]
        function toggleItemSelection(id) {}
    }
    width: 800
    Repeater {
        model: 3
        ListRowCells {
            objectName: "row"
            width: table.width
            height: 56
            list: table.list
            itemId: "r" + index
            cells: ["Anna", {text: "Title", subtitle: "contact"}, {text: "Tags", chips: [{label: "Red", color: "red"}]},
                    {text: "Two lines", lines: 2}]
            // A badge, a person's picture, and a picture with a symbol.
            leading: [{icon: "star", color: "#2a7"}, {avatar: "file:///nowhere.png"}, {avatar: "file:///nowhere.png", icon: "star"}][index]
            selected: false
            isPlaceholder: false
            isLoadMore: false
            customCell: table.custom
        }
    }
}
)";

TEST(RowComponents, EveryRowMakesItsPartsFromComponentsMadeOnceForTheEngine)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kTableScene, QUrl("qrc:/row-components-scene.qml"));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    auto *table = qobject_cast<QQuickItem *>(scene.get());
    QList<QQuickItem *> rows;
    for (QQuickItem *child : table->childItems())
        if (child->objectName() == "row")
            rows << child;
    ASSERT_EQ(rows.size(), 3);

    auto *shared = engine.singletonInstance<ListRowComponents *>(qmlTypeId("Movara.Shared", 1, 0, "ListRowComponents"));
    ASSERT_NE(shared, nullptr);
    QQmlComponent *loadMore = shared->of("ListRowLoadMore");
    ASSERT_NE(loadMore, nullptr);
    EXPECT_EQ(shared->of("ListRowLoadMore"), loadMore);
    EXPECT_EQ(shared->of("NoSuchPart"), nullptr);

    const auto named = [](QQuickItem *item, const char *name) {
        QList<QQuickItem *> found;
        QList<QQuickItem *> open{item};
        while (!open.isEmpty()) {
            QQuickItem *next = open.takeFirst();
            if (next->objectName() == name)
                found << next;
            open << next->childItems();
        }
        return found;
    };
    for (QQuickItem *row : rows) {
        // Neither the row's file nor its parts' files declare a component: each would be made anew with every
        // row. (A cell that only a cell item draws has its own, made only for such a cell.)
        QStringList declared;
        for (const QQmlComponent *made : row->findChildren<QQmlComponent *>())
            if (made->url().fileName().startsWith("ListRow"))
                declared << made->url().fileName();
        EXPECT_EQ(declared, QStringList());
        // Yet each shows what it did, every part placed in its own row.
        const QList<QQuickItem *> buttons = named(row, "rowMenuButton");
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->parentItem(), row);
        EXPECT_EQ(buttons[0]->x() + buttons[0]->width(), row->width());
        EXPECT_EQ(named(row, "rowLeadingBadge").size(), 1);
        EXPECT_EQ(named(row, "rowCheckbox").size(), 1);
        // The cell that only a cell item draws is given the owner's view.
        const QList<QQuickItem *> texts = named(row, "cellText");
        bool handed = false;
        for (QQuickItem *text : texts)
            if (QQuickItem *cell = text->parentItem(); cell && cell->property("customCell").isValid())
                handed = handed || cell->property("customCell").value<QQmlComponent *>() == scene->property("custom").value<QQmlComponent *>();
        EXPECT_TRUE(handed);
    }
}

} // namespace
} // namespace movara
