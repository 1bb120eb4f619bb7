// The window's lists scroll by the wheel and by touch; a mouse drag moves only the views marked for it.
#include "components/shared/layout/mouse-drag-scroll-guard.item.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

namespace {

// A tall list of buttons, beside it a list marked as a pager, and under both a row of cards.
constexpr const char *kLists = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 600; height: 420
    ListView {
        objectName: "plain"
        x: 0; width: 200; height: 300
        model: 60
        delegate: Button { width: 200; height: 40; text: "Row " + index }
    }
    ListView {
        objectName: "pager"
        property bool dragsWithMouse: true
        x: 200; width: 200; height: 300
        model: 60
        delegate: Item { width: 200; height: 40 }
    }
    ListView {
        id: reorder
        objectName: "reorder"
        property bool picked: false
        // As the editor's reorder list while nothing scrolls it: the handler alone moves rows.
        interactive: false
        x: 400; width: 200; height: 300
        model: 60
        DragHandler { target: null; onActiveChanged: if (active) reorder.picked = true }
        delegate: Button { width: 200; height: 40; text: "Item " + index }
    }
    ListView {
        objectName: "cards"
        y: 300; width: 400; height: 120
        orientation: ListView.Horizontal
        model: 20
        delegate: Button { width: 150; height: 120; text: "Card " + index }
    }
}
)";

class MouseDragScrollGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(kLists, QUrl());
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        guard = std::make_unique<MouseDragScrollGuard>();
        guard->setParentItem(window->contentItem());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QQuickItem *list(const char *name) const { return window->findChild<QQuickItem *>(name); }

    void mouseDrag(QPoint from, QPoint to)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = from + (to - from) * step / 10;
            QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &move);
            QTest::qWait(5);
        }
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, to);
        drainEvents();
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<MouseDragScrollGuard> guard;
};

TEST_F(MouseDragScrollGuardTest, AMouseDragStartedOnARowLeavesTheListWhereItWas)
{
    QQuickItem *plain = list("plain");
    mouseDrag({100, 250}, {100, 40}); // on a button
    EXPECT_EQ(plain->property("contentY").toReal(), 0) << "the list took the drag from the button";
}

TEST_F(MouseDragScrollGuardTest, AListsOwnDragHandlerStillPicksUpTheRowUnderTheMouse)
{
    mouseDrag({500, 250}, {500, 40});
    EXPECT_TRUE(list("reorder")->property("picked").toBool()) << "the row's button kept the press from the handler";
}

TEST_F(MouseDragScrollGuardTest, APagerAndARowOfCardsFollowTheMouse)
{
    mouseDrag({300, 250}, {300, 40});
    EXPECT_GT(list("pager")->property("contentY").toReal(), 100) << "a view marked for the mouse";
    mouseDrag({350, 360}, {50, 360});
    EXPECT_GT(list("cards")->property("contentX").toReal(), 100) << "a view the wheel cannot move";
}

TEST_F(MouseDragScrollGuardTest, TheWheelAndTouchStillScrollAListAndAClickStillClicks)
{
    QQuickItem *plain = list("plain");
    QWheelEvent wheel(QPointF(100, 150), window->mapToGlobal(QPointF(100, 150)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    EXPECT_TRUE(waitUntil([&] { return plain->property("contentY").toReal() > 0; }, 2000)) << "the wheel scrolls";

    plain->setProperty("contentY", 0);
    static QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(window.get(), screen).press(0, {100, 250});
    for (int y = 240; y >= 40; y -= 20)
        QTest::touchEvent(window.get(), screen).move(0, {100, y});
    QTest::touchEvent(window.get(), screen).release(0, {100, 40});
    EXPECT_TRUE(waitUntil([&] { return plain->property("contentY").toReal() > 100; }, 2000)) << "touch flicks";

    plain->setProperty("contentY", 0);
    drainEvents();
    QQuickItem *firstRow = nullptr;
    QMetaObject::invokeMethod(plain, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, firstRow), Q_ARG(int, 0));
    ASSERT_TRUE(firstRow && firstRow->property("text").toString() == "Row 0");
    QSignalSpy clicked(firstRow, SIGNAL(clicked()));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, {100, 20});
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
