// The coach home: the two client counts, the developer menu of administrators and the layout from 1200.
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/coach-home-page.view-model.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;

struct HomeRecorder {
    bool admin = false;
    std::vector<std::string> done;
    std::shared_ptr<QPromise<int64_t>> total = std::make_shared<QPromise<int64_t>>();

    CoachHomePageServices services()
    {
        CoachHomePageServices s;
        s.isAdmin = [this] { return admin; };
        s.totalUserCount = [this] {
            total->start();
            return total->future();
        };
        s.newUsersCount = [] { return QtFuture::makeExceptionalFuture<int64_t>(std::make_exception_ptr(std::runtime_error("offline"))); };
        s.inviteClient = [this] { done.push_back("invite"); };
        s.openCreateOrganization = [this] { done.push_back("create organization"); };
        s.openBulkPresetCreation = [this] { done.push_back("bulk presets"); };
        s.flushAnalytics = [this] { done.push_back("flush"); };
        s.sendTestEvent = [this] { done.push_back("test event"); };
        s.openAdmin = [this] { done.push_back("admin"); };
        s.activities.fetchAll = [](int64_t) { return QtFuture::makeReadyFuture(ActivityPage{}); };
        return s;
    }
};

TEST(CoachHome, ShowsPlaceholderNumbersUntilBothCountsAreThereAndAFailedOneAsZero)
{
    HomeRecorder recorder;
    CoachHomePageViewModel home(recorder.services());
    drainEvents();
    EXPECT_TRUE(home.statsLoading()) << "the second count is waited for";
    EXPECT_EQ(home.activeClientsText(), "000");
    EXPECT_EQ(home.newClientsText(), "00");
    recorder.total->addResult(14);
    recorder.total->finish();
    drainEvents();
    EXPECT_FALSE(home.statsLoading());
    EXPECT_EQ(home.activeClientsText(), "14");
    EXPECT_EQ(home.newClientsText(), "0");
}

TEST(CoachHome, TheCountsLoadAgainWhenTheMembersChangeAndALateOlderAnswerIsDropped)
{
    HomeRecorder recorder;
    CoachHomePageViewModel home(recorder.services());
    recorder.total->addResult(0);
    recorder.total->finish();
    drainEvents();
    EXPECT_EQ(home.activeClientsText(), "0");

    auto older = std::make_shared<QPromise<int64_t>>();
    recorder.total = older;
    home.loadCounts();
    auto newer = std::make_shared<QPromise<int64_t>>();
    recorder.total = newer;
    home.loadCounts();
    EXPECT_EQ(home.activeClientsText(), "0") << "the shown numbers stay while they reload";
    newer->addResult(1);
    newer->finish();
    drainEvents();
    EXPECT_EQ(home.activeClientsText(), "1") << "the invited client is counted without a restart";
    older->addResult(0);
    older->finish();
    drainEvents();
    EXPECT_EQ(home.activeClientsText(), "1");
}

TEST(CoachHome, TheDeveloperMenuIsAnAdministratorsAndEachEntryDoesItsOwnWork)
{
    HomeRecorder recorder;
    CoachHomePageViewModel home(recorder.services());
    EXPECT_FALSE(home.isAdmin());
    home.chooseDevMenuEntry("create_org");
    home.inviteClient();
    EXPECT_EQ(recorder.done, std::vector<std::string>{"invite"}) << "a coach who is no administrator only invites";

    recorder.admin = true;
    QStringList values;
    for (const QVariant &entry : home.devMenuEntries())
        values.append(entry.toMap()["value"].toString());
    EXPECT_EQ(values, (QStringList{"create_org", "bulk_preset", "flush", "Test Event", "admin"}));
    for (const QString &value : values)
        home.chooseDevMenuEntry(value);
    home.chooseDevMenuEntry("unknown");
    EXPECT_EQ(recorder.done, (std::vector<std::string>{"invite", "create organization", "bulk presets", "flush", "test event",
                                                       "admin"}));
}

TEST(CoachHome, PutsTheConversationsBesideTheFeedFrom1200)
{
    EXPECT_FALSE(CoachHomePageViewModel::sideBySide(1199));
    EXPECT_TRUE(CoachHomePageViewModel::sideBySide(1200));
}

} // namespace
} // namespace movara::coaching
