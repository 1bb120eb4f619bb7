#include "blocs/workout-session.h"

#include "api/firestore/content.h"
#include "blocs/cardio-workout.player.h"
#include "utils/qt-tick-source.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "models/content/routine-workout/routine.model.h"
#include "utils/async-timer.h"

#include "signed-in-fixture.h"
#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/player-fakes.h"
#include "support/virtual-tick-source.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

int64_t sessionLocalMs(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toMSecsSinceEpoch();
}

struct StampCase {
    const char *tag;
    int64_t startedAt;
    int64_t now;
    int64_t finishedAt;
    std::optional<int64_t> uncorrected;
};

class FinishTime : public ::testing::TestWithParam<StampCase> {};

TEST_P(FinishTime, FollowsTheLocalStartDate)
{
    Workout workout;
    workout.startedAt = GetParam().startedAt;
    WorkoutSession::stampFinishedAt(workout, GetParam().now);
    EXPECT_EQ(workout.finishedAt, GetParam().finishedAt);
    EXPECT_EQ(workout.uncorrectedFinishedAt, GetParam().uncorrected);
}

INSTANTIATE_TEST_SUITE_P(
    , FinishTime,
    ::testing::Values(
        StampCase{"same day", sessionLocalMs(2026, 3, 3, 10), sessionLocalMs(2026, 3, 3, 11), sessionLocalMs(2026, 3, 3, 11),
                  std::nullopt},
        StampCase{"past midnight", sessionLocalMs(2026, 3, 3, 22), sessionLocalMs(2026, 3, 4, 1),
                  sessionLocalMs(2026, 3, 3, 23, 59, 59), sessionLocalMs(2026, 3, 4, 1)},
        // The same day of a later month is another date.
        StampCase{"a month later", sessionLocalMs(2026, 1, 5, 10), sessionLocalMs(2026, 2, 5, 9),
                  sessionLocalMs(2026, 1, 5, 23, 59, 59), sessionLocalMs(2026, 2, 5, 9)}),
    [](const auto &info) {
        std::string name = info.param.tag;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

/// A session of a plain workout that notes its hooks.
class NotingSession : public WorkoutSession {
public:
    NotingSession(WorkoutBloc &bloc, Workout workout, std::vector<std::string> &hooks)
        : WorkoutSession(bloc), m_workout(std::move(workout)), m_hooks(hooks)
    {
    }
    Workout &workout() override { return m_workout; }
    std::string sessionName() const override { return "NotingSession"; }

protected:
    QFuture<void> onAfterThreadCreated() override { return note("afterThreadCreated"); }
    QFuture<void> onBeforeFinish() override { return note("beforeFinish"); }
    QFuture<void> onAfterFinish() override { return note("afterFinish"); }

private:
    QFuture<void> note(const char *hook)
    {
        m_hooks.push_back(hook);
        return QtFuture::makeReadyFuture();
    }
    Workout m_workout;
    std::vector<std::string> &m_hooks;
};

class NotingSchedules : public IWorkoutSchedules {
public:
    QFuture<void> completeScheduledWorkout(const Workout &workout) override
    {
        calls.push_back("complete " + workout.id);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> checkIsPartOfSchedule(const Workout &workout) override
    {
        calls.push_back("check " + workout.id);
        return QtFuture::makeReadyFuture();
    }
    void updateScheduleStream() override { calls.push_back("announce"); }
    std::vector<std::string> calls;
};

/// A cardio session as the App runs it: real timers and clock, the store's interval history, no machine.
CardioWorkoutPlayer::Services realCardioServices()
{
    return CardioWorkoutPlayer::Services{
        .makeTicker = []() -> std::unique_ptr<ITickSource> { return std::make_unique<QtTickSource>(); },
        .singleShot = ftmsQtSingleShot(),
        .nowMs = [] { return services::nowMs(); },
        .makeService = {},
        .saveIntervalHistory = [](const std::string &uid, CardioType type, const std::vector<CardioInterval> &plan) {
            return firestore::saveCardioIntervalHistory(uid, type, plan);
        },
    };
}

class WorkoutSessionTest : public SignedInTest {
protected:
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    NotingSchedules schedules;
    std::vector<std::string> hooks;
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    std::unique_ptr<WorkoutBloc> bloc;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        bloc = std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services,
            .wearable = &wearable, .schedules = &schedules,
            .makeCardioSession = [](WorkoutBloc &holder, CardioType type,
                                    const std::optional<std::vector<CardioInterval>> &plan) -> std::unique_ptr<WorkoutSession> {
                return std::make_unique<CardioWorkoutPlayer>(holder, realCardioServices(), type, plan, nullptr);
            },
            .makeFollowAlongSession = [this](WorkoutBloc &holder, const Workout &workout) -> std::unique_ptr<WorkoutSession> {
                return std::make_unique<NotingSession>(holder, workout, hooks);
            }});
    }
    void TearDown() override
    {
        bloc.reset();
        SignedInTest::TearDown();
    }

    void signIn()
    {
        serverSet("Organizations/org1", {{"name", "One"}});
        uid = signUpAccount("sam@example.com");
        serverSet("Users/" + uid, {{"email", "sam@example.com"}, {"organizationId", "org1"}});
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser() && OrganizationState::instance().organizationId(); }));
    }

    Routine routine(const std::string &extra = "")
    {
        return Routine::fromJson(Json::parse(R"({"id": "r1", "name": "Flow")" + extra + R"(, "exercises": []})"));
    }
};

} // namespace

TEST_F(WorkoutSessionTest, AFollowAlongSessionStartsAndFinishesIntoTheHistory)
{
    signIn();
    ASSERT_TRUE(settled(bloc->startFollowAlong(std::nullopt, routine(), std::nullopt, true)));
    drainEvents();
    ASSERT_TRUE(bloc->workoutSession());
    EXPECT_EQ(bloc->workoutThread()->creatorUid, uid);
    EXPECT_TRUE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));

    const auto finished = settled(bloc->workoutSession()->finishWorkout());
    ASSERT_TRUE(finished);
    EXPECT_EQ(hooks, (std::vector<std::string>{"afterThreadCreated", "beforeFinish", "afterFinish"}));
    EXPECT_EQ(schedules.calls, (std::vector<std::string>{"check " + finished->id, "announce"}));
    EXPECT_TRUE(finished->workout->finishedAt);
    const Json stored = this->stored("WorkoutThreads/" + finished->id);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["creatorUid"], uid);
    EXPECT_FALSE(stored["workout"].contains("exercises"));
    EXPECT_TRUE(WorkoutThreadState::instance().cached(finished->id));
    EXPECT_EQ(authState().user()->weekStreak, 1);
    EXPECT_EQ(bloc->lastFinishedThread()->id, finished->id);
    EXPECT_EQ(settings.workoutsCompleted(), 1);
    // The finish leaves the record and the session to the stop.
    EXPECT_TRUE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));
    EXPECT_TRUE(bloc->workoutSession());
}

TEST_F(WorkoutSessionTest, AProgramDayIsCompletedItself)
{
    signIn();
    ASSERT_TRUE(settled(bloc->startFollowAlong(std::nullopt, routine(), SelectedScheduleEntry{"prog", 1, 3, "d", 0}, false)));
    const auto finished = settled(bloc->workoutSession()->finishWorkout());
    ASSERT_TRUE(finished);
    EXPECT_EQ(schedules.calls.front(), "complete " + finished->id);
}

TEST_F(WorkoutSessionTest, AFinishWithoutSignInOrThreadGivesNone)
{
    std::vector<std::string> ownHooks;
    NotingSession loose(*bloc, Workout::fromJson({{"id", "w"}, {"name", "W"}}), ownHooks);
    EXPECT_FALSE(settled(loose.finishWorkout()));
    EXPECT_TRUE(ownHooks.empty()) << "nobody signed in: no hook runs";

    signIn();
    EXPECT_FALSE(settled(loose.finishWorkout()));
    EXPECT_EQ(ownHooks, std::vector<std::string>{"beforeFinish"});
    EXPECT_TRUE(loose.workout().finishedAt) << "the workout keeps its new finish time";
}

TEST_F(WorkoutSessionTest, ACardioSessionFinishesIntoTheHistoryAndKeepsItsIntervalPlan)
{
    signIn();
    CardioInterval warmUp;
    warmUp.endType = IntervalEndType::time;
    warmUp.endValue = 300;
    warmUp.targetType = IntervalTargetType::resistance;
    warmUp.targetValue = 4;
    ASSERT_TRUE(settled(bloc->startCardioWorkout(CardioType::rowing, std::vector<CardioInterval>{warmUp, warmUp})));
    auto *session = qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession());
    ASSERT_TRUE(session);
    EXPECT_EQ(bloc->workoutThread()->workoutType, WorkoutType::CARDIO);
    EXPECT_EQ(bloc->workoutThread()->cardioType, CardioType::rowing);
    EXPECT_TRUE(session->intervalTimerRunning());

    const auto finished = settled(session->finishWorkout());
    ASSERT_TRUE(finished);
    EXPECT_TRUE(stored("WorkoutThreads/" + finished->id).is_object());
    ASSERT_TRUE(waitUntil([&] { return !settled(firestore::getRecentCardioIntervalHistory(uid)).empty(); }));
    const auto plans = settled(firestore::getRecentCardioIntervalHistory(uid));
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].cardioType, CardioType::rowing);
    EXPECT_EQ(plans[0].intervals.size(), 2u);
}
