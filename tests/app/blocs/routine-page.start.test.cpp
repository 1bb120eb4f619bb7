#include "blocs/connectivity.state.h"
#include "blocs/exercise-status.state.h"
#include "blocs/routine-page.state.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-thread.state.h"
#include "players/workout.player.h"

#include "routine-page-fakes.h"
#include "signed-in-fixture.h"
#include "support/event-loop.h"
#include "support/player-fakes.h"
#include "workout-bloc-fixture.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

class RoutinePageStartReminder : public IUnfinishedWorkoutReminder {
public:
    QFuture<void> scheduleUnfinishedWorkoutReminder() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> clearUnfinishedWorkoutReminder() override { return QtFuture::makeReadyFuture(); }
};

class RoutinePageStartAssistant : public IWorkoutAssistant {
public:
    void disposeInstance(const std::string &) override {}
    void create(Setup) override {}
};

/// The desktop with a local back end: always a connection.
class RoutinePageStartConnectivity : public IConnectivity {
public:
    QFuture<ConnectivityResults> checkConnectivity() override
    {
        return QtFuture::makeReadyFuture(ConnectivityResults{ConnectivityResult::other});
    }
    void onConnectivityChanged(const QObject *, std::function<void(const ConnectivityResults &)>) override {}
};

/// The routine page's state over the embedded back end: the routine and the schedule are stored documents,
/// the caches, the exercise statuses and the workout holder are the App's own.
class RoutinePageStartTest : public SignedInTest {
protected:
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    RoutinePageStartReminder reminder;
    RoutinePageStartAssistant assistant;
    RoutinePageStartConnectivity connectivityService;
    FakePageUi ui;
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    ExerciseStatusState::Instance::Scope statuses{std::make_unique<ExerciseStatusState>()};
    ConnectivityState::Instance::Scope connectivity{std::make_unique<ConnectivityState>(connectivityService)};
    std::unique_ptr<RoutineState::Instance::Scope> routines;
    std::unique_ptr<ScheduleStatusState::Instance::Scope> schedules;
    std::unique_ptr<WorkoutBloc::Instance::Scope> bloc;

    void SetUp() override
    {
        SignedInTest::SetUp();
        waitFor(settings.loadPreferences());
        bloc = std::make_unique<WorkoutBloc::Instance::Scope>(std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
            .reminder = &reminder, .assistant = &assistant,
            .applyStatusWeights = [](Workout &, const QObject *, const std::optional<std::string> &) {
                return QtFuture::makeReadyFuture(true);
            },
            .deleteFile = [](const std::string &) { return QtFuture::makeReadyFuture(); }}));
        RoutineState::Services routineServices;
        routineServices.backend = [] { return AppBackend::firestore; };
        routineServices.favoriteRoutineIds = [] { return std::optional<std::vector<std::string>>(); };
        routineServices.logEvent = [](const std::string &, const Json &) {};
        routines = std::make_unique<RoutineState::Instance::Scope>(std::make_unique<RoutineState>(std::move(routineServices)));
    }

    void TearDown() override
    {
        bloc.reset();
        schedules.reset();
        routines.reset();
        SignedInTest::TearDown();
    }

    void listenToSchedules()
    {
        ScheduleStatusState::Services s;
        s.backend = [] { return AppBackend::firestore; };
        s.logEvent = [](const std::string &, const Json &) {};
        schedules = std::make_unique<ScheduleStatusState::Instance::Scope>(std::make_unique<ScheduleStatusState>(std::move(s)));
    }
};

TEST_F(RoutinePageStartTest, StartsTheWorkoutOfAScheduleDayFromTheStoredRoutine)
{
    const std::string uid = signUpAccount("ada@example.com");
    serverSet("Users/" + uid, {{"email", "ada@example.com"}});
    serverSet("Routines/r1", {{"id", "r1"}, {"name", "Push Day"}, {"creatorUid", uid}});
    serverSet("Routines/r1/Exercises/Exercises",
              {{"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "a"}, {"name", "Dip"}, {"sets", 3}},
                                          {{"type", "BASE_EXERCISE"}, {"id", "b"}, {"name", "Row"}, {"sets", 2}}})}});
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    serverSet("ScheduleStatus/s1",
              {{"id", "s1"}, {"uid", uid}, {"title", "Strength"}, {"isStarted", true}, {"startedAt", now},
               {"phases", Json::array({{{"schedule", Json::array({{{"routineId", "r1"}, {"dayIndex", 0}, {"dayId", "d0"}},
                                                                 Json::object(), {{"routineId", "r1"}, {"dayIndex", 1}}})}}})}});
    listenToSchedules();
    const SchedulePtr schedule = settled(ScheduleStatusState::instance().getScheduleStatus("s1"));
    ASSERT_TRUE(schedule);
    ASSERT_TRUE(schedule->currentDay());
    const ScheduleEntry today = *schedule->currentDay();

    RoutinePageState::Options options;
    options.routineId = "r1";
    options.scheduleId = today.scheduleId;
    options.selectedScheduleEntry = today;
    bool loaded = false;
    options.fetchedRoutineCallback = [&loaded](const RoutinePtr &) { loaded = true; };
    RoutinePageState state(RoutinePageState::Services::live(ui), std::move(options));
    ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
    ASSERT_TRUE(state.routine());
    EXPECT_EQ(state.routine()->name, "Push Day");
    EXPECT_EQ(state.routine()->storedExercises->size(), 2u);
    ASSERT_TRUE(state.program());
    EXPECT_EQ(state.program()->id, "s1");

    settled(state.onStartWorkout());
    settled(state.lastStart());
    drainEvents();
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(ui.routes, (std::vector<std::string>{"RoutineRoute", "WorkoutRoute"}));
    WorkoutPlayer *player = WorkoutBloc::instance().workoutPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->workout.name.rfind("Push Day", 0), 0u) << player->workout.name;
    EXPECT_EQ(player->workout.storedExercises->size(), 2u);
    EXPECT_EQ(player->workout.programId, "s1");
    EXPECT_EQ(player->workout.startedForRoutineDayId, "d0");
    EXPECT_EQ(player->workout.startedForRoutineDayIndex, 0);
    EXPECT_EQ(player->workout.startedForProgramPhaseIndex, 0);
    EXPECT_EQ(player->workout.startedForSchedulePhaseDayIndex, 0);
    EXPECT_EQ(WorkoutBloc::instance().workoutThread()->creatorUid, uid);
}

} // namespace
