#include "components/pages/page-urls.h"
#include "root/first-pages.h"
#include "root/page-warm-up.h"
#include "root/qml-registration.h"
#include "support/event-loop.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

using movara::PageWarmUp;

namespace {

struct Folder {
    QTemporaryDir dir;

    QUrl write(const QString &name, const char *text)
    {
        std::ofstream(dir.filePath(name).toStdString()) << text;
        return QUrl::fromLocalFile(dir.filePath(name));
    }
};

bool finishes(PageWarmUp &warmUp, int ms = 10000)
{
    return movara::test_support::waitUntil([&] { return warmUp.idle(); }, ms);
}

} // namespace

TEST(PageWarmUp, ReadsEachAskedPageOnceAfterTheIdleTimeAndItsOpeningNeedsNoFileAgain)
{
    Folder folder;
    folder.write("Card.qml", "import QtQuick\nRectangle { objectName: \"card\"; width: 10 }\n");
    const QUrl page = folder.write("Page.qml", "import QtQuick\nItem { objectName: \"page\"; Card {} }\n");
    const QUrl missing = QUrl::fromLocalFile(folder.dir.filePath("Missing.qml"));
    QQmlEngine engine;
    PageWarmUp warmUp(engine, 150);
    QSignalSpy finished(&warmUp, &PageWarmUp::finished);

    QElapsedTimer clock;
    clock.start();
    warmUp.warm({page, missing});
    warmUp.warm({page});
    // Nothing is read while the App may still be busy with what it shows.
    movara::test_support::waitUntil([] { return false; }, 50);
    EXPECT_TRUE(warmUp.warmed().isEmpty());
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return finished.size() == 1; }));
    EXPECT_GE(clock.elapsed(), 140) << "read before the idle time (a coarse timer fires up to 5% early)";
    EXPECT_EQ(warmUp.warmed(), QList<QUrl>{page}) << "the missing page is dropped, the repeated one read once";

    // The page opens from what was read: its type's file spoiled now is not read again.
    folder.write("Card.qml", "this is not QML");
    QQmlComponent opened(&engine, page);
    ASSERT_TRUE(opened.isReady()) << qPrintable(opened.errorString());
    std::unique_ptr<QObject> item(opened.create());
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->findChild<QQuickItem *>("card"), nullptr);

    // Pages asked for later are read in their turn, after another idle time.
    const QUrl later = folder.write("Later.qml", "import QtQuick\nItem {}\n");
    warmUp.warm({page, later});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(warmUp.warmed(), (QList<QUrl>{page, later}));
}

TEST(PageWarmUp, StoppedReadsNothingMore)
{
    Folder folder;
    const QUrl page = folder.write("Page.qml", "import QtQuick\nItem {}\n");
    QQmlEngine engine;
    PageWarmUp warmUp(engine, 20);
    warmUp.warm({page});
    warmUp.stop();
    warmUp.warm({page});
    movara::test_support::waitUntil([] { return false; }, 150);
    EXPECT_TRUE(warmUp.warmed().isEmpty());
    EXPECT_TRUE(warmUp.idle());
}

TEST(PageWarmUp, EveryNextPageOfBothRolesIsAViewOfTheApp)
{
    movara::registerQmlTypes();
    QQmlEngine engine;
    movara::configureEngine(engine);
    PageWarmUp warmUp(engine, 0);
    const QList<QUrl> coach = movara::nextPages(true);
    warmUp.warm(coach);
    ASSERT_TRUE(finishes(warmUp, 60000));
    EXPECT_EQ(warmUp.warmed(), coach) << "a page's address no longer names its view";
    for (const QUrl &page : movara::nextPages(false))
        EXPECT_TRUE(coach.contains(page)) << qPrintable(page.toString());
    EXPECT_FALSE(movara::nextPages(false).contains(movara::coachClientPageUrl()));
}

// A start reads its first pages ahead as the last one began, signed in or not: the note survives the process
// in the user's settings, and a start that began otherwise notes that.
TEST(FirstPages, TheNextStartGuessesTheAccountAsTheLastOneBegan)
{
    const QTemporaryDir settings;
    const QString before = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    EXPECT_EQ(movara::lastStartSignedIn(), std::nullopt) << "nothing is guessed before the first start";
    for (const bool signedIn : {true, false, true}) {
        movara::noteStartSignedIn(signedIn);
        EXPECT_EQ(movara::lastStartSignedIn(), signedIn);
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, before);
}
