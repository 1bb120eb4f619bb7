// The gate that makes a part of a list's row when it first shows: where it opens with the row, where it
// waits for a scroll, and where it opens at once because waiting would hide the part from someone.
#include "components/pages/ability-config-page/first-shown-gate.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

/// A list 300 high of rows 900 high, each with an item the keys reach and gates stacked by a column (which
/// places them in its own polish): one 200 down the row, one 400 down, one 450 down whose stand-in cannot
/// take the part's height; and one gate outside the list.
constexpr const char *kScene = R"(
import QtQuick
import Movara.AbilityConfigPage
Item {
    width: 400
    height: 300
    ListView {
        objectName: "list"
        anchors.fill: parent
        model: 4
        delegate: Item {
            required property int index
            objectName: "row" + index
            width: 400
            height: 900
            Column {
                Item { objectName: "key"; width: 10; height: 200; activeFocusOnTab: true }
                FirstShownGate { objectName: "near"; width: 10; height: 50 }
                Item { objectName: "spacer"; width: 10; height: 150 }
                FirstShownGate { objectName: "far"; width: 10; height: 50 }
                FirstShownGate { objectName: "tall"; width: 10; height: 50; standsIn: false }
            }
        }
    }
    FirstShownGate { objectName: "outside"; width: 10; height: 10 }
}
)";

class FirstShownGateInAList : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl("qrc:/first-shown-gate-scene.qml"));
        scene.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        window.resize(400, 300);
        window.show();
        scene->setParentItem(window.contentItem());
        window.grabWindow();
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    QQuickItem *list() const { return scene->findChild<QQuickItem *>("list"); }
    /// The row, or null while the list has not made it.
    QQuickItem *row(int index) const
    {
        for (QQuickItem *item : list()->property("contentItem").value<QQuickItem *>()->childItems())
            if (item->objectName() == QStringLiteral("row%1").arg(index))
                return item;
        return nullptr;
    }
    FirstShownGate *gate(int index, const char *name) const
    {
        QQuickItem *item = row(index);
        return item ? item->findChild<FirstShownGate *>(name) : nullptr;
    }
    void scrollTo(qreal y)
    {
        list()->setProperty("contentY", y);
        window.grabWindow();
    }
};

TEST_F(FirstShownGateInAList, OpensWithItsRowWhereItShowsOrWouldShowAtTheTop)
{
    ASSERT_NE(gate(0, "near"), nullptr);
    EXPECT_TRUE(gate(0, "near")->isOpen()) << "it shows";
    EXPECT_FALSE(gate(0, "far")->isOpen()) << "it lies lower than the list is high";
    EXPECT_TRUE(gate(0, "tall")->isOpen()) << "its stand-in cannot take the part's height";
    EXPECT_TRUE(scene->findChild<FirstShownGate *>("outside")->isOpen()) << "it is outside a list view";

    // The next row comes in from under the edge: its upper gate would show were the row at the top.
    scrollTo(700);
    ASSERT_NE(gate(1, "near"), nullptr);
    EXPECT_TRUE(gate(1, "near")->isOpen());
    EXPECT_FALSE(gate(1, "far")->isOpen());
    EXPECT_FALSE(gate(0, "far")->isOpen()) << "scrolled past without showing";
}

TEST_F(FirstShownGateInAList, OpensAsItIsScrolledToAndStaysOpen)
{
    scrollTo(200);
    EXPECT_TRUE(gate(0, "far")->isOpen());
    scrollTo(0);
    EXPECT_TRUE(gate(0, "far")->isOpen()) << "once open it stays so";
}

TEST_F(FirstShownGateInAList, OpensWhenItsBlankPlaceNoLongerHolds)
{
    FirstShownGate *far = gate(0, "far");
    far->setStandsIn(false);
    window.grabWindow();
    EXPECT_TRUE(far->isOpen());
}

// A change within the row (a section above the place collapsing) is laid out before the place is read,
// even where the row tells of it before the layouts around the place have laid out.
TEST_F(FirstShownGateInAList, OpensWhenAChangeWithinItsRowBringsItUp)
{
    FirstShownGate *far = gate(0, "far");
    ASSERT_FALSE(far->isOpen());
    row(0)->findChild<QQuickItem *>("spacer")->setHeight(0);
    row(0)->setHeight(750);
    window.grabWindow();
    EXPECT_TRUE(far->isOpen());
}

// Tab walks only through made items: with the focus in the list, the rows' parts are made at once, those
// of the rows already there as the focus comes and those of the rows made while it stays.
TEST_F(FirstShownGateInAList, OpensAtOnceWhileTheFocusIsInTheList)
{
    window.requestActivate();
    scrollTo(700);
    ASSERT_NE(gate(1, "far"), nullptr);
    ASSERT_FALSE(gate(1, "far")->isOpen());
    row(1)->findChild<QQuickItem *>("key")->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_NE(window.activeFocusItem(), nullptr);
    EXPECT_TRUE(gate(1, "far")->isOpen()) << "opened as the focus came, before the next frame";
    EXPECT_TRUE(gate(0, "far")->isOpen());
    scrollTo(1600);
    ASSERT_NE(gate(2, "far"), nullptr);
    EXPECT_TRUE(gate(2, "far")->isOpen()) << "a row made while the focus is in the list";
}

} // namespace
} // namespace movara
