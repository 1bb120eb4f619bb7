#include "root/qml-registration.h"
#include "root/root-view.h"
#include "support/event-loop.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <vector>

using movara::RootView;

namespace {

void prepare(QQuickView &view)
{
    movara::registerQmlTypes();
    movara::configureEngine(*view.engine());
    view.resize(640, 480);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
}

struct ViewFixture {
    QQuickView view;
    RootView root{view};
    QTemporaryDir dir;
    ViewFixture() { prepare(view); }

    /// The window on the screen with the splash in it, its first frames drawn.
    bool showSplashOnScreen()
    {
        view.show();
        if (!movara::test_support::waitUntil([&] { return view.isExposed(); }))
            return false;
        root.showSplash();
        movara::test_support::waitUntil([] { return false; }, 100);
        return true;
    }

    /// Counts the window's signal while it shows the view of nextView().
    template <typename Signal> void countWhileNextIsShown(Signal signal, std::atomic<int> &count)
    {
        QObject::connect(&view, signal, &view, [this, &count] {
            if (view.rootObject() && view.rootObject()->objectName() == "next")
                ++count;
        }, Qt::DirectConnection);
    }

    /// Shows the splash, then replaces it with a root view of its own written from the QML text; false when
    /// the replacement never came.
    bool showOwnView(const char *name, const char *qml)
    {
        root.showSplash();
        const QString path = dir.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString()) << qml;
        QSignalSpy replaced(&root, &RootView::replaced);
        root.replaceWith(QUrl::fromLocalFile(path));
        return movara::test_support::waitUntil([&] { return replaced.size() == 1; });
    }

    /// A root view of its own that needs a value to be built with.
    QUrl nextView()
    {
        const QString path = dir.filePath("Next.qml");
        std::ofstream(path.toStdString()) << "import QtQuick\nRectangle { objectName: \"next\"; required property string label }\n";
        return QUrl::fromLocalFile(path);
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
    f.root.replaceWith(f.nextView(), {{"label", "ready"}});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return replaced.size() == 1; }));

    EXPECT_EQ(f.view.rootObject()->objectName(), "next");
    EXPECT_EQ(f.view.rootObject()->property("label").toString(), "ready");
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
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return failed.size() == 1; }));
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");

    f.root.replaceWith(f.nextView());
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return failed.size() == 2; })) << "a required value is missing";
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");
}

TEST(RootView, BuildsNothingOnceTheWindowHasGoneWhileTheRootViewWasStillLoading)
{
    ViewFixture files;
    auto view = std::make_unique<QQuickView>();
    prepare(*view);
    RootView root(*view);
    QSignalSpy replaced(&root, &RootView::replaced);
    QSignalSpy failed(&root, &RootView::failed);
    root.showSplash();
    root.replaceWith(files.nextView(), {{"label", "late"}});
    // The window goes while the root view is still being compiled, as when the user quits during the splash.
    view.reset();
    movara::test_support::drainEvents();
    EXPECT_EQ(replaced.size(), 0);
    EXPECT_EQ(failed.size(), 0);
}

TEST(RootView, CompilesAPreparedViewInTheBackgroundAndShowsItOnlyWhenAsked)
{
    ViewFixture f;
    f.root.showSplash();
    const QUrl next = f.nextView();
    f.root.prepare(next);
    QSignalSpy replaced(&f.root, &RootView::replaced);
    // Prepared is not shown, however long start-up takes to ask for it.
    movara::test_support::waitUntil([] { return false; }, 200);
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");
    EXPECT_EQ(replaced.size(), 0);

    f.root.replaceWith(next, {{"label", "prepared"}});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return replaced.size() == 1; }));
    EXPECT_EQ(f.view.rootObject()->objectName(), "next");
    EXPECT_EQ(f.view.rootObject()->property("label").toString(), "prepared");

    // A view other than the prepared one is compiled when asked for, as without preparing.
    f.root.prepare(next);
    f.root.replaceWith(QUrl("qrc:/qt/qml/Movara/Splash/MacOSSplash.qml"));
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return replaced.size() == 2; }));
    EXPECT_EQ(f.view.rootObject()->objectName(), "macOSSplash");
}

TEST(RootView, HasItsFirstPagesReadBeforeItsBuildLoadsThemByTheirAddress)
{
    ViewFixture f;
    f.root.showSplash();
    // A first page, and a root view that loads it by its address as it is built, as the shell loads its tabs.
    const QString pagePath = f.dir.filePath("FirstPage.qml");
    std::ofstream(pagePath.toStdString()) << "import QtQuick\nRectangle { objectName: \"firstPage\" }\n";
    const QString rootPath = f.dir.filePath("Root.qml");
    std::ofstream(rootPath.toStdString())
        << "import QtQuick\nItem { objectName: \"next\"; required property url page\n"
           "  Loader { objectName: \"pageLoader\"; source: parent.page } }\n";
    const QUrl page = QUrl::fromLocalFile(pagePath);
    f.root.prepareFirstPages({page});
    movara::test_support::waitUntil([] { return false; }, 500);
    // Gone from the disk: only a page read before can be built now.
    ASSERT_TRUE(QFile::remove(pagePath));

    QSignalSpy replaced(&f.root, &RootView::replaced);
    f.root.replaceWith(QUrl::fromLocalFile(rootPath), {{"page", page}});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return replaced.size() == 1; }));
    EXPECT_NE(f.view.rootObject()->findChild<QQuickItem *>("firstPage"), nullptr);
}

// The pages read ahead as the last start began give way to those of the account the back end tells of.
TEST(RootView, ReadsOtherFirstPagesInPlaceOfThoseAskedForBefore)
{
    ViewFixture f;
    f.root.showSplash();
    const QString guessedPath = f.dir.filePath("Landing.qml");
    const QString rightPath = f.dir.filePath("Shell.qml");
    std::ofstream(guessedPath.toStdString()) << "import QtQuick\nItem {}\n";
    std::ofstream(rightPath.toStdString()) << "import QtQuick\nItem {}\n";
    f.root.prepareFirstPages({QUrl::fromLocalFile(guessedPath)});
    f.root.prepareFirstPages({QUrl::fromLocalFile(rightPath)});
    movara::test_support::drainEvents();
    QList<QUrl> held;
    for (const QQmlComponent *component : f.root.findChildren<QQmlComponent *>())
        held.append(component->url());
    EXPECT_TRUE(held.contains(QUrl::fromLocalFile(rightPath)));
    EXPECT_FALSE(held.contains(QUrl::fromLocalFile(guessedPath)));
}

TEST(RootView, LeavesNothingOfItsFirstPagesWhenTheWindowGoesBeforeTheRootView)
{
    ViewFixture files;
    const QString pagePath = files.dir.filePath("FirstPage.qml");
    std::ofstream(pagePath.toStdString()) << "import QtQuick\nItem {}\n";
    auto view = std::make_unique<QQuickView>();
    prepare(*view);
    RootView root(*view);
    QSignalSpy failed(&root, &RootView::failed);
    root.showSplash();
    root.prepareFirstPages({QUrl::fromLocalFile(pagePath)});
    view.reset();
    movara::test_support::drainEvents();
    // Asked for after the window went, as a late answer about the account would.
    root.prepareFirstPages({QUrl::fromLocalFile(pagePath)});
    movara::test_support::drainEvents();
    EXPECT_EQ(failed.size(), 0);
    EXPECT_TRUE(root.findChildren<QQmlComponent *>().isEmpty());
}

TEST(RootView, SaysOnceWhenTheViewThatReplacedTheLastHasBeenDrawn)
{
    for (const bool shown : {true, false}) {
        ViewFixture f;
        if (shown) {
            f.view.show();
            ASSERT_TRUE(movara::test_support::waitUntil([&] { return f.view.isExposed(); }));
        }
        f.root.showSplash();
        QSignalSpy replaced(&f.root, &RootView::replaced);
        QSignalSpy drawn(&f.root, &RootView::drawn);
        QSignalSpy swapped(&f.view, &QQuickWindow::frameSwapped);
        const QUrl next = f.nextView();
        f.root.replaceWith(next, {{"label", "drawn"}});
        ASSERT_TRUE(movara::test_support::waitUntil([&] { return drawn.size() == 1; })) << "shown: " << shown;
        ASSERT_EQ(replaced.size(), 1);
        EXPECT_EQ(drawn.at(0).at(0).toUrl(), next);
        // A shown window says so after a frame with the new view; one that shows nothing has none to wait for.
        EXPECT_EQ(swapped.size() > 0, shown);
        f.view.rootObject()->setProperty("color", QColor(Qt::red));
        movara::test_support::waitUntil([] { return false; }, shown ? 200 : 50);
        EXPECT_EQ(drawn.size(), 1) << "shown: " << shown;
    }
}

TEST(RootView, DrawsTheNewViewBeforeWhatCameInMeanwhile)
{
    ViewFixture f;
    ASSERT_TRUE(f.showSplashOnScreen());
    std::atomic<int> swappedWithNext = 0;
    f.countWhileNextIsShown(&QQuickWindow::frameSwapped, swappedWithNext);
    std::vector<int> swapsWhenReplaced;
    QObject::connect(&f.root, &RootView::replaced, [&] { swapsWhenReplaced.push_back(swappedWithNext); });
    f.root.replaceWith(f.nextView(), {{"label", "at once"}});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return !swapsWhenReplaced.empty(); }));
    // Nothing else ran on this thread between the view built and its frame.
    EXPECT_GE(swapsWhenReplaced.front(), 1);
}

TEST(RootView, CountsOnlyAFrameSynchronisedAfterTheReplacementAsDrawn)
{
    ViewFixture f;
    ASSERT_TRUE(f.showSplashOnScreen());
    // The frames of the new view, which the view draws as soon as it has set it, before it says so.
    std::atomic<int> synchronised = 0;
    f.countWhileNextIsShown(&QQuickWindow::afterSynchronizing, synchronised);
    std::vector<int> synchronisedWhenDrawn;
    QObject::connect(&f.root, &RootView::drawn, [&] { synchronisedWhenDrawn.push_back(synchronised); });

    QObject::connect(&f.root, &RootView::replaced, &f.view, [&] {
        // The swap of a splash frame that was still being drawn while the view was replaced.
        emit f.view.frameSwapped();
    });
    f.root.replaceWith(f.nextView(), {{"label", "late frame"}});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return !synchronisedWhenDrawn.empty(); }));
    EXPECT_GE(synchronisedWhenDrawn.front(), 1) << "a frame that holds the new view was synchronised first";
    movara::test_support::waitUntil([] { return false; }, 100);
    EXPECT_EQ(synchronisedWhenDrawn.size(), 1u);
}

TEST(RootView, MakesTheRootViewAtTheWindowsSize)
{
    // Whatever the root lays out as it is made sees the window's size, not none.
    ViewFixture f;
    ASSERT_TRUE(f.showOwnView("Sized.qml", "import QtQuick\nItem {\n    property size sizeWhenMade\n"
                                           "    Item { id: child; width: parent.width; height: parent.height\n"
                                           "           Component.onCompleted: parent.sizeWhenMade = Qt.size(width, height) }\n}\n"));
    EXPECT_EQ(f.view.rootObject()->property("sizeWhenMade").toSizeF(), QSizeF(640, 480));
    EXPECT_EQ(f.view.rootObject()->size(), QSizeF(640, 480));
}

// Views choose their layout by the window's width: the root view is made in the window, so that none builds
// the layout of a window of no width first (a narrow one's bottom bar) and then the window's.
TEST(RootView, MakesTheRootViewInTheWindowSoThatItsViewsSeeTheWindowsWidth)
{
    ViewFixture f;
    ASSERT_TRUE(f.showOwnView("Responsive.qml",
                              "import QtQuick\nItem {\n    id: root\n    property int narrowLayoutsMade: 0\n"
                              "    property real widthWhenMade: -1\n"
                              "    Loader { active: root.Window.width < 300\n"
                              "             sourceComponent: Item { Component.onCompleted: root.narrowLayoutsMade += 1 } }\n"
                              "    Component.onCompleted: widthWhenMade = Window.width\n}\n"));
    EXPECT_EQ(f.view.rootObject()->property("widthWhenMade").toReal(), 640);
    EXPECT_EQ(f.view.rootObject()->property("narrowLayoutsMade").toInt(), 0);
    f.view.resize(200, 480);
    EXPECT_EQ(f.view.rootObject()->property("narrowLayoutsMade").toInt(), 1) << "a narrow window still gets its layout";
}

TEST(RootView, FillsThePlaceTheWindowKeepsForItAndLeavesTheRestAlone)
{
    // A host's window that draws a strip of its own above the App: its root is the host's, and the App's
    // views fill the place below the strip, however the window resizes.
    QQuickView view;
    prepare(view);
    auto *frame = new QQuickItem;
    view.setContent(QUrl(), nullptr, frame);
    auto *place = new QQuickItem(frame);
    const auto layOut = [&] {
        place->setPosition({0, 20});
        place->setSize({frame->width(), frame->height() - 20});
    };
    QObject::connect(frame, &QQuickItem::heightChanged, place, layOut);
    QObject::connect(frame, &QQuickItem::widthChanged, place, layOut);
    layOut();
    RootView root(view, place);
    QTemporaryDir dir;
    const QString path = dir.filePath("Sized.qml");
    std::ofstream(path.toStdString()) << "import QtQuick\nItem {\n    objectName: \"next\"\n    property size sizeWhenMade\n"
                                         "    property real windowWidthWhenMade: -1\n"
                                         "    Component.onCompleted: { sizeWhenMade = Qt.size(width, height); windowWidthWhenMade = Window.width }\n}\n";

    root.showSplash();
    QPointer<QQuickItem> splash = root.shown();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->objectName(), "macOSSplash");
    EXPECT_EQ(splash->parentItem(), place);
    EXPECT_EQ(splash->size(), QSizeF(640, 460));
    QSignalSpy replaced(&root, &RootView::replaced);
    root.replaceWith(QUrl::fromLocalFile(path));
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return replaced.size() == 1; }));
    QPointer<QQuickItem> shown = root.shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "next");
    EXPECT_EQ(shown->parentItem(), place);
    EXPECT_EQ(shown->property("sizeWhenMade").toSizeF(), QSizeF(640, 460));
    EXPECT_EQ(shown->property("windowWidthWhenMade").toReal(), 640) << "made in the place, in the window";
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(view.rootObject(), frame) << "the window's root stays the host's";

    // As the view sizes its root to a resized window.
    frame->setSize({560, 900});
    EXPECT_EQ(shown->size(), QSizeF(560, 880));
    EXPECT_EQ(shown->mapToScene(QPointF()), QPointF(0, 20));
}
