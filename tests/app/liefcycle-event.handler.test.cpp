#include "root/liefcycle-event.handler.h"

#include "root/absent-holders.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A workout whose save settles when the test says so, and a reminder that records what it is asked.
class FakeWorkoutAndReminder : public AbsentHolders {
public:
    std::vector<std::string> calls;
    std::shared_ptr<QPromise<void>> save;
    bool saveFails = false;

    QFuture<void> persistUnfinishedWorkout() override
    {
        calls.push_back("persist");
        save = std::make_shared<QPromise<void>>();
        save->start();
        if (saveFails)
            save->setException(std::make_exception_ptr(std::runtime_error("disk full")));
        return save->future();
    }
    QFuture<void> scheduleUnfinishedWorkoutReminder() override
    {
        calls.push_back("schedule");
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> clearUnfinishedWorkoutReminder() override
    {
        calls.push_back("clear");
        return QtFuture::makeReadyFuture();
    }
    void finishSave()
    {
        save->finish();
        drainEvents();
    }
};

struct HandlerFixture {
    FakeWorkoutAndReminder holder;
    std::unique_ptr<LiefcycleEventHandler> handler{LiefcycleEventHandler::forUnfinishedWorkout(holder, holder)};
    std::vector<std::string> logged;
    Logger::Subscription listening = Logger::listen([this](const LogRecord &record) { logged.push_back(formatLogRecord(record)); });

    void change(AppLifecycleState state)
    {
        handler->didChangeAppLifecycleState(state);
        drainEvents();
    }
};

} // namespace

TEST(LiefcycleEventHandler, BecomingInactiveSavesTheWorkoutThenSchedulesTheReminder)
{
    HandlerFixture f;
    f.change(AppLifecycleState::inactive);
    EXPECT_EQ(f.holder.calls, std::vector<std::string>{"persist"}) << "the reminder waits for the save";
    EXPECT_NE(std::find(f.logged.begin(), f.logged.end(), "INFO: ExampleLogger: Lifecycle Event: Inactive"), f.logged.end());
    f.holder.finishSave();
    EXPECT_EQ(f.holder.calls, (std::vector<std::string>{"persist", "schedule"}));
}

TEST(LiefcycleEventHandler, ResumingDuringTheSaveClearsTheReminderOnlyAfterItWasScheduled)
{
    HandlerFixture f;
    f.change(AppLifecycleState::inactive);
    f.change(AppLifecycleState::resumed);
    EXPECT_EQ(f.holder.calls, std::vector<std::string>{"persist"});
    f.holder.finishSave();
    EXPECT_EQ(f.holder.calls, (std::vector<std::string>{"persist", "schedule", "clear"}))
        << "no reminder stays behind for a workout the user came back to";
    EXPECT_FALSE(f.handler->isBusy());
}

TEST(LiefcycleEventHandler, AFailedSaveSchedulesNoReminderAndTheNextEventStillRuns)
{
    HandlerFixture f;
    f.holder.saveFails = true;
    f.change(AppLifecycleState::inactive);
    f.holder.finishSave();
    f.change(AppLifecycleState::resumed);
    EXPECT_EQ(f.holder.calls, (std::vector<std::string>{"persist", "clear"}));
    EXPECT_NE(std::find(f.logged.begin(), f.logged.end(), "SEVERE: ExampleLogger: A life-cycle callback failed: disk full"),
              f.logged.end());
}

TEST(LiefcycleEventHandler, HiddenPausedAndDetachedChangeNothing)
{
    HandlerFixture f;
    for (const auto state : {AppLifecycleState::hidden, AppLifecycleState::paused, AppLifecycleState::detached})
        f.change(state);
    EXPECT_TRUE(f.holder.calls.empty());
}

TEST(LiefcycleEventHandler, FollowsTheApplicationStatesOfTheToolkit)
{
    const std::vector<std::pair<Qt::ApplicationState, AppLifecycleState>> rows{
        {Qt::ApplicationActive, AppLifecycleState::resumed},
        {Qt::ApplicationInactive, AppLifecycleState::inactive},
        {Qt::ApplicationHidden, AppLifecycleState::hidden},
        {Qt::ApplicationSuspended, AppLifecycleState::paused},
    };
    for (const auto &[qt, state] : rows)
        EXPECT_EQ(LiefcycleEventHandler::fromApplicationState(qt), state) << qt;
}
