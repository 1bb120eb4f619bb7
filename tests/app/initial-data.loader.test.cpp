#include "root/initial-data.loader.h"

#include "root/absent-holders.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// Records the loads and the follow-up work in order; the recent workouts fail when told to.
class FakeSources : public AbsentHolders {
public:
    std::vector<std::string> calls;
    bool recentWorkoutsFail = false;

    QFuture<void> loadRecentWorkouts(const std::string &uid) override
    {
        calls.push_back("recent " + uid);
        QPromise<void> promise;
        promise.start();
        if (recentWorkoutsFail)
            promise.setException(std::make_exception_ptr(std::runtime_error("offline")));
        promise.finish();
        return promise.future();
    }
    QFuture<void> loadUnfinishedWorkout() override
    {
        calls.push_back("unfinished");
        return QtFuture::makeReadyFuture();
    }
    void ensureScheduleStatusCache() override { calls.push_back("schedule cache"); }
    QFuture<void> initRecordingUploadQueue() override
    {
        calls.push_back("upload queue");
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> backfillPersonalRecords() override
    {
        calls.push_back("backfill");
        return QtFuture::makeReadyFuture();
    }
};

struct LoaderFixture {
    FakeSources sources;
    std::optional<std::string> uid;
    std::vector<std::string> logged;
    Logger::Subscription listening = Logger::listen([this](const LogRecord &record) { logged.push_back(formatLogRecord(record)); });
    InitialDataLoader loader{InitialDataLoader::Sources{
        .currentUid = [this] { return uid; },
        .started = &sources,
        .recentWorkouts = &sources,
        .workout = &sources,
        .correctUserSchedule = [this] { sources.calls.push_back("correct schedule"); },
    }};

    std::vector<std::string> fetch()
    {
        sources.calls.clear();
        loader.fetchNeededData();
        drainEvents();
        return sources.calls;
    }
};

const std::vector<std::string> kFollowUp{"correct schedule", "upload queue", "backfill"};

std::vector<std::string> loadsFor(const std::string &uid)
{
    std::vector<std::string> calls{"schedule cache", "recent " + uid, "unfinished"};
    calls.insert(calls.end(), kFollowUp.begin(), kFollowUp.end());
    return calls;
}

} // namespace

TEST(InitialDataLoader, LoadsOncePerSignedInUserAndAgainAfterSigningOut)
{
    LoaderFixture f;
    EXPECT_EQ(f.fetch(), std::vector<std::string>{"schedule cache"}) << "nobody signed in at start: nothing to load";

    f.uid = "ann";
    EXPECT_EQ(f.fetch(), loadsFor("ann"));
    EXPECT_EQ(f.loader.lastFetchedUid(), "ann");
    EXPECT_EQ(f.fetch(), std::vector<std::string>{"schedule cache"}) << "the same user again loads nothing";

    f.uid = "bo";
    EXPECT_EQ(f.fetch(), loadsFor("bo"));

    f.loader.forgetFetchedUid();
    EXPECT_EQ(f.fetch(), loadsFor("bo")) << "after signing out, the same user loads again";
}

TEST(InitialDataLoader, HeldItFetchesOnlyOnReleaseAndOnceForAllTheFetchesAskedMeanwhile)
{
    LoaderFixture f;
    f.uid = "ann";
    f.loader.hold();
    EXPECT_TRUE(f.fetch().empty());
    EXPECT_TRUE(f.fetch().empty());
    EXPECT_FALSE(f.loader.lastFetchedUid());

    f.sources.calls.clear();
    f.loader.release();
    drainEvents();
    EXPECT_EQ(f.sources.calls, loadsFor("ann"));

    f.sources.calls.clear();
    f.loader.release();
    drainEvents();
    EXPECT_TRUE(f.sources.calls.empty()) << "a second release has nothing left to fetch";
    f.loader.hold();
    f.loader.release();
    drainEvents();
    EXPECT_TRUE(f.sources.calls.empty()) << "a hold without a fetch asked for starts none";
    EXPECT_EQ(f.fetch(), std::vector<std::string>{"schedule cache"}) << "released, a fetch runs at once";
}

TEST(InitialDataLoader, AFailedLoadStillStartsTheFollowUpWorkAndIsReported)
{
    LoaderFixture f;
    f.uid = "ann";
    f.sources.recentWorkoutsFail = true;
    const auto level = Logger::rootLevel();
    Logger::setRootLevel(LogLevel::all);
    EXPECT_EQ(f.fetch(), loadsFor("ann"));
    Logger::setRootLevel(level);
    EXPECT_EQ(std::count(f.logged.begin(), f.logged.end(), "INFO: ExampleLogger: Fetched Initial Data"), 0);
    EXPECT_EQ(std::count(f.logged.begin(), f.logged.end(),
                         "SEVERE: ExampleLogger: The initial data did not load completely: offline"),
              1);
}

TEST(InitialDataLoader, SaysSoOnceBothLoadsHaveSettled)
{
    LoaderFixture f;
    f.uid = "ann";
    QSignalSpy fetched(&f.loader, &InitialDataLoader::fetched);
    const auto level = Logger::rootLevel();
    Logger::setRootLevel(LogLevel::all);
    f.fetch();
    Logger::setRootLevel(level);
    EXPECT_EQ(fetched.count(), 1);
    EXPECT_EQ(std::count(f.logged.begin(), f.logged.end(), "INFO: ExampleLogger: Fetched Initial Data"), 1);
}
