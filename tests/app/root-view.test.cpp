#include "qml-registration.h"
#include "root-view.h"
#include "support/event-loop.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

using movara::RootView;

namespace {

struct ViewFixture {
    QQuickWidget view;
    RootView root{view};
    ViewFixture()
    {
        movara::registerQmlTypes();
        movara::configureEngine(*view.engine());
        view.resize(640, 480);
        view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    }
};

} // namespace

TEST(RootView, ShowsTheSplashUntilTheRootViewIsReadyAndThenFreesIt)
{
    ViewFixture f;
    f.root.showSplash();
    ASSERT_NE(f.view.rootObject(), nullptr);
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");
    QPointer<QQuickItem> splash = f.view.rootObject();

    QSignalSpy replaced(&f.root, &RootView::replaced);
    f.root.replaceWith(RootView::kMyAppUrl);
    ASSERT_TRUE(movara::testing::waitUntil([&] { return replaced.size() == 1; }));

    EXPECT_EQ(f.view.rootObject()->objectName(), "myApp");
    EXPECT_EQ(f.view.rootObject()->size(), QSizeF(640, 480));
    // The splash has no minimum display time: it goes, mid-animation if need be, as soon as the App is ready.
    EXPECT_TRUE(splash.isNull());
}

TEST(RootView, KeepsTheCurrentViewWhenTheNextOneFailsToBuild)
{
    ViewFixture f;
    f.root.showSplash();
    QSignalSpy failed(&f.root, &RootView::failed);
    f.root.replaceWith(QUrl("qrc:/qt/qml/Movara/App/DoesNotExist.qml"));
    ASSERT_TRUE(movara::testing::waitUntil([&] { return failed.size() == 1; }));
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");
}
