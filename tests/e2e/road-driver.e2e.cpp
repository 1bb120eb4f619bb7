// The driver's resize, which every walk that changes the window's size builds on: the window takes its new size
// from the platform, and the App's root then the place below the menu bar.

#include "road-steps.h"

#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(RoadDriver, AResizeReturnsOnceTheViewHasTheNewSizeAndSaysWhatItFoundWhenItNeverGetsIt)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_TRUE(app.waitUntil([&app] { return app.rootName() == "myApp"; }, 30000)) << app.rootName().toStdString();
    for (const QSize size : {QSize(800, 1000), QSize(1600, 900), QSize(1280, 800)}) {
        ASSERT_TRUE(app.resize(size.width(), size.height()));
        // Read at once, with no turn of the event loop between, as a walk's next step reads it.
        EXPECT_EQ(app.view().size(), size);
        const QQuickItem &root = *app.appRoot();
        const qreal top = root.mapToScene(QPointF()).y();
        EXPECT_GT(top, 0) << "the menu bar stands above the App";
        EXPECT_EQ(root.size(), QSizeF(size.width(), size.height() - top));
    }

    // A root that keeps its own size never takes the window's: the resize gives up in its time and says why.
    app.view().setResizeMode(QQuickView::SizeViewToRootObject);
    const testing::AssertionResult sized = app.resize(900, 800, 300);
    EXPECT_FALSE(sized);
    EXPECT_THAT(sized.message(), testing::HasSubstr("the window resized to 900x800"));
    EXPECT_THAT(sized.message(), testing::HasSubstr("its root 1280x"));
}
