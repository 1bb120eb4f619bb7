// A first-use place given its look from C++: until its control is made it holds only its look, under its other
// children; once made, the control lies under the look, which stays or hides as the place says, while the
// place's other children stay shown.
#include "components/pages/ability-config-page/first-use-place.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

constexpr const char *kControl = R"qml(
import QtQuick
Rectangle { objectName: "control"; color: "red" }
)qml";

/// The place's child that holds `item`, or null.
QQuickItem *childHolding(const QQuickItem *place, QQuickItem *item)
{
    while (item && item->parentItem() != place)
        item = item->parentItem();
    return item;
}

class AFirstUsePlace : public ::testing::TestWithParam<bool> {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQmlComponent> control;
    std::unique_ptr<FirstUsePlace> place;
    QQuickItem *first = new QQuickItem;
    QQuickItem *second = new QQuickItem;
    QQuickItem *beside = nullptr;

    void SetUp() override
    {
        QString error;
        // Registers the App's types and configures the engine; the scene itself is not needed.
        ASSERT_TRUE(makeScene(engine, "import QtQuick\nItem {}", "first-use-place-scene", error)) << error.toStdString();
        control = std::make_unique<QQmlComponent>(&engine);
        control->setData(kControl, QUrl("qrc:/first-use-place-control.qml"));
        place = std::make_unique<FirstUsePlace>();
        // The control is made in the place's context, as in a place that QML made.
        QQmlEngine::setContextForObject(place.get(), engine.rootContext());
        place->setSize({100, 40});
        place->setControl(control.get());
        place->setKeepsLook(GetParam());
        // A child of the place's own, made before the look as an item made in C++ makes its parts.
        beside = new QQuickItem(place.get());
        beside->setObjectName("beside");
        first->setPosition({10, 5});
        place->addLook(first);
        place->addLook(second);
        window.resize(200, 100);
        window.show();
        place->setParentItem(window.contentItem());
    }
    void TearDown() override
    {
        if (place)
            place->setParentItem(nullptr);
    }
};

TEST_P(AFirstUsePlace, HoldsOnlyItsLookUntilUsedThenDrawsItOverTheControl)
{
    EXPECT_EQ(place->childItems(), (QList<QQuickItem *>{first, second, beside}))
        << "the look in its order, under the place's other children";
    EXPECT_EQ(place->made(), nullptr);

    QQuickItem *made = place->make();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), "control");
    EXPECT_EQ(made->size(), place->size());
    const QList<QQuickItem *> children = place->childItems();
    const auto at = [&](QQuickItem *item) { return children.indexOf(childHolding(place.get(), item)); };
    EXPECT_EQ(at(made), 0) << "the control lies under everything the place holds";
    const auto among = [](QQuickItem *item) { return item->parentItem()->childItems().indexOf(item); };
    EXPECT_TRUE(at(first) < at(second) || (first->parentItem() == second->parentItem() && among(first) < among(second)))
        << "the look keeps its order";
    EXPECT_LT(at(second), at(beside));
    EXPECT_EQ(first->isVisible(), GetParam());
    EXPECT_EQ(second->isVisible(), GetParam());
    EXPECT_TRUE(beside->isVisible()) << "only the look hides";
    EXPECT_EQ(first->mapToItem(place.get(), QPointF(0, 0)), QPointF(10, 5)) << "the look stays where it stood";
    EXPECT_EQ(place->make(), made) << "made once";
}

INSTANTIATE_TEST_SUITE_P(, AFirstUsePlace, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "KeepingItsLook" : "HidingItsLook"; });

} // namespace
} // namespace movara
