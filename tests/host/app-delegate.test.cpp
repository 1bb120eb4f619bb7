#include "app-delegate.h"
#include "host-menu.h"
#include "support/event-loop.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct MenuFixture {
    HostMenuBar menuBar;
    HostMenu *applicationMenu = menuBar.addMenu("Movara");
    MenuFixture()
    {
        applicationMenu->addAction("About Movara");
        applicationMenu->addAction("Quit Movara");
    }
    int updateEntries() const
    {
        int count = 0;
        for (QAction *a : applicationMenu->actions())
            count += a->text() == AppDelegate::kCheckForUpdatesTitle;
        return count;
    }
};

} // namespace

TEST(AppDelegate, AddsTheUpdateEntryOnceAtIndexOne)
{
    MenuFixture menu;
    AppDelegate delegate([&] { return &menu.menuBar; });
    for (int i = 0; i < 3; ++i)
        delegate.applicationDidBecomeActive();

    EXPECT_TRUE(delegate.updateMenuItemAdded());
    EXPECT_EQ(menu.updateEntries(), 1);
    const QList<QAction *> items = menu.applicationMenu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), QString::fromUtf8("Check for Updates\xE2\x80\xA6"));
}

TEST(AppDelegate, TriesAgainWhenAnEarlierActivationFoundNoApplicationMenu)
{
    MenuFixture menu;
    HostMenuBar emptyBar;
    HostMenuBar *current = nullptr;
    AppDelegate delegate([&] { return current; });

    for (HostMenuBar *unusable : {static_cast<HostMenuBar *>(nullptr), &emptyBar}) {
        current = unusable;
        delegate.applicationDidBecomeActive();
        EXPECT_FALSE(delegate.updateMenuItemAdded());
    }

    current = &menu.menuBar;
    delegate.applicationDidBecomeActive();
    EXPECT_TRUE(delegate.updateMenuItemAdded());
    EXPECT_EQ(menu.applicationMenu->actions().value(1)->text(), AppDelegate::kCheckForUpdatesTitle);
}

TEST(AppDelegate, TheEntryReachesTheUpdater)
{
    MenuFixture menu;
    AppDelegate delegate([&] { return &menu.menuBar; });
    delegate.updaterController().setFeedUrl(QUrl());
    delegate.applicationDidBecomeActive();

    QSignalSpy finished(&delegate.updaterController(), &UpdaterController::checkFinished);
    menu.applicationMenu->actions().value(1)->trigger();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<UpdaterController::Outcome>(), UpdaterController::Outcome::NoSource);
    EXPECT_EQ(finished[0][1].toString(), "No update source is set.");
}

TEST(UpdaterController, ComparesTheFeedVersionWithTheCurrentOne)
{
    QTemporaryDir dir;
    struct Case {
        const char *feed;
        UpdaterController::Outcome outcome;
    };
    const Case cases[] = {
        {R"({"version": "1.3.0", "url": "https://example.org/movara"})", UpdaterController::Outcome::UpdateAvailable},
        {R"({"version": "1.2.0"})", UpdaterController::Outcome::UpToDate},
        {R"({"name": "no version"})", UpdaterController::Outcome::Failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.feed);
        QFile file(dir.filePath("feed.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.feed);
        file.close();

        UpdaterController updater(QVersionNumber(1, 2, 0));
        updater.setFeedUrl(QUrl::fromLocalFile(file.fileName()));
        QSignalSpy finished(&updater, &UpdaterController::checkFinished);
        updater.checkForUpdates();
        ASSERT_TRUE(movara::test_support::waitUntil([&] { return finished.size() == 1; }));
        EXPECT_EQ(finished[0][0].value<UpdaterController::Outcome>(), c.outcome);
    }
}
