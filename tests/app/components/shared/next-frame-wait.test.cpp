#include "components/shared/layout/next-frame-wait.h"
#include "components/shared/layout/next-frame-watch.h"
#include "support/event-loop.h"

#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movara::NextFrameWait;
using movara::NextFrameWatch;
using movara::test_support::waitUntil;

TEST(NextFrameWait, PassesAfterAFrameAndBehindTheWatchesOfThatFrameBegunLater)
{
    QQuickView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.isExposed(); }));
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    std::vector<std::string> heard;
    NextFrameWait wait;
    QObject::connect(&wait, &NextFrameWait::passedChanged, [&] { heard.push_back("wait"); });
    wait.setWindow(&view);
    // Begun after the wait, as the root view watches for its first frame once the page in it was made.
    new NextFrameWatch(view, [&] { heard.push_back("watch"); });
    EXPECT_FALSE(wait.passed());
    view.update();
    ASSERT_TRUE(waitUntil([&] { return wait.passed(); }));
    EXPECT_GE(swapped.size(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"watch", "wait"}));
    // Once: later frames say nothing more.
    view.update();
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(NextFrameWait, PassesWithoutAFrameInAWindowThatShowsNothingAndNeverWithoutAWindow)
{
    NextFrameWait alone;
    alone.setWindow(nullptr);
    QQuickView hidden;
    QSignalSpy swapped(&hidden, &QQuickWindow::frameSwapped);
    NextFrameWait wait;
    wait.setWindow(&hidden);
    ASSERT_TRUE(waitUntil([&] { return wait.passed(); }));
    EXPECT_EQ(swapped.size(), 0);
    EXPECT_FALSE(alone.passed());
}
