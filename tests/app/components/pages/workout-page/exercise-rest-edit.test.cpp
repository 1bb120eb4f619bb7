#include "components/pages/workout-page/workout-exercise-items/exercise-rest-edit.component.h"

#include "app/players/player-fixture.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"

using namespace movara;
using namespace movara::test_support;

namespace {

/// A running exercise whose rest is edited against a program and a routine held here.
class RestEditTest : public PlayerTest {
protected:
    RestEditTest()
    {
        prefer("PLAY_GET_READY", false);
        services.askRest = [this](const RestTimeDialogArgs &args) {
            asked.push_back(args.initialRest);
            return QtFuture::makeReadyFuture(answer);
        };
        services.getSchedule = [this](const std::string &id) {
            return QtFuture::makeReadyFuture(id == "program" ? schedule : SchedulePtr());
        };
        services.getRoutine = [this](const std::string &id) {
            return QtFuture::makeReadyFuture(id == "routine" ? routine : RoutinePtr());
        };
        services.editRoutine = [this](const RoutinePtr &edited) {
            ++routineWrites;
            return QtFuture::makeReadyFuture(edited);
        };
        services.signedInUid = [] { return std::optional<std::string>("me"); };
        services.showMessage = [this](const QString &text) { messages.push_back(text); };
    }

    BaseExercisePlayer &start(const std::optional<std::string> &programId)
    {
        Workout workout = workoutOf({BaseExerciseWorkout::fromJson(Json::parse(
            R"({"id": "x", "name": "Pull-up", "mainAbility": "pull", "exerciseTimings": {"rest": 60}, "sets": [{}]})"))});
        workout.programId = programId;
        workout.routineId = "routine";
        makePlayer(std::move(workout));
        return base(0);
    }

    void run(BaseExercisePlayer &player) { waitFor(editExerciseRest(player, services)); }

    int64_t routineRest()
    {
        auto *planned = dynamic_cast<BaseExerciseRoutine *>(routine->storedExercises->front().get());
        return planned->exerciseTimings->rest.value_or(0);
    }
    std::optional<int64_t> programRest()
    {
        return (*schedule->workingPhases())[0].abilityConfig->categories->front().abilities->front().prescription->rest;
    }

    ExerciseRestEditServices services;
    std::optional<RestTimeResult> answer = RestTimeResult{120, true};
    std::vector<qint64> asked;
    SchedulePtr schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(Json::parse(
        R"({"id": "program", "phases": [{"id": "p", "schedule": [], "abilityConfig": {"categories": [
            {"abilities": [{"key": "pull", "prescription": {"rest": 90}}]}]}}]})")));
    RoutinePtr routine = std::make_shared<Routine>(Routine::fromJson(Json::parse(
        R"({"id": "routine", "name": "Back", "creatorUid": "me",
            "exercises": [{"id": "x", "name": "Pull-up", "exerciseTimings": {"rest": 60}}]})")));
    int routineWrites = 0;
    std::vector<QString> messages;
};

TEST_F(RestEditTest, KeptRestGoesIntoTheProgramsPrescriptionAndAdjustsTheProgramOnFinish)
{
    BaseExercisePlayer &player = start("program");
    run(player);
    EXPECT_EQ(asked, (std::vector<qint64>{60}));
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 120);
    EXPECT_EQ(programRest(), 120);
    EXPECT_TRUE(player.workoutPlayer().shouldUpdateProgram);
    EXPECT_EQ(routineWrites, 0);
}

TEST_F(RestEditTest, WithoutTheAbilityInTheProgramTheUsersOwnRoutineIsWritten)
{
    (*schedule->workingPhases())[0].abilityConfig->categories->front().abilities->front().key = "push";
    BaseExercisePlayer &player = start("program");
    run(player);
    EXPECT_EQ(routineRest(), 120);
    EXPECT_EQ(routineWrites, 1);
    EXPECT_FALSE(player.workoutPlayer().shouldUpdateProgram);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RestEditTest, AnotherUsersRoutineKeepsItsRestAndTheUserIsTold)
{
    routine->creatorUid = "coach";
    run(start(std::nullopt));
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 120);
    EXPECT_EQ(routineRest(), 60);
    EXPECT_EQ(routineWrites, 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RestEditTest, CancelOrThisWorkoutOnlyLeavesProgramAndRoutineAlone)
{
    answer.reset();
    run(start("program"));
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 60);

    answer = RestTimeResult{30, false};
    run(start("program"));
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 30);
    EXPECT_EQ(programRest(), 90);
    EXPECT_EQ(routineRest(), 60);
    EXPECT_EQ(routineWrites, 0);
}

TEST_F(RestEditTest, AFailedRoutineSaveIsShownAndTheWorkoutKeepsTheRest)
{
    services.editRoutine = [](const RoutinePtr &) {
        return QtFuture::makeExceptionalFuture<RoutinePtr>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    run(start(std::nullopt));
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 120);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("offline"));
}

} // namespace

namespace {

/// The all-sets page's rest editing, against the program's abilities by phase.
class AllSetsRestEditTest : public RestEditTest {
protected:
    AllSetsRestEditTest()
    {
        schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(Json::parse(
            R"({"id": "program",
                "phases": [{"id": "p1", "schedule": [{"routineId": "other"}]}, {"id": "p2", "schedule": [{"routineId": "routine"}]}],
                "programConfig": {"categories": [{"abilities": [{"key": "pull", "name": "Pulling",
                    "prescription": {"p2": {"rest": 90}, "default": {"rest": 45}}}]}]}})")));
    }

    ExercisePrescription &prescription(const char *phase)
    {
        auto &ability = schedule->programConfig->categories->front().abilities->front();
        return *json::entry(*ability.prescription, phase);
    }
};

TEST_F(AllSetsRestEditTest, KeptRestGoesIntoThePrescriptionOfThePhaseHoldingTheRoutine)
{
    BaseExercisePlayer &player = start("program");
    std::optional<QString> named;
    services.askRest = [this, &named](const RestTimeDialogArgs &args) {
        asked.push_back(args.initialRest);
        named = args.abilityName;
        return QtFuture::makeReadyFuture(answer);
    };
    waitFor(editExerciseRestFromAllSets(player, services));
    EXPECT_EQ(asked, (std::vector<qint64>{60}));
    EXPECT_EQ(named, "Pulling");
    EXPECT_EQ(prescription("p2").rest, 120);
    EXPECT_EQ(prescription("default").rest, 45);
    EXPECT_TRUE(player.workoutPlayer().shouldUpdateProgram);
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 120);
}

TEST_F(AllSetsRestEditTest, PhasesWithoutTheRoutineKeepTheirPrescriptionsAndTheProgramStays)
{
    (*schedule->workingPhases())[1].schedule.front().routineId = "elsewhere";
    BaseExercisePlayer &player = start("program");
    waitFor(editExerciseRestFromAllSets(player, services));
    EXPECT_EQ(prescription("p2").rest, 90);
    EXPECT_EQ(prescription("default").rest, 45);
    EXPECT_FALSE(player.workoutPlayer().shouldUpdateProgram);
    EXPECT_EQ(routineWrites, 0);
    EXPECT_EQ(exercise(0).getPreset().exerciseTimings->rest, 120);
}

TEST_F(AllSetsRestEditTest, WithoutTheProgramsAbilityTheOwnRoutineIsWritten)
{
    schedule->programConfig->categories->front().abilities->front().key = "push";
    BaseExercisePlayer &player = start("program");
    waitFor(editExerciseRestFromAllSets(player, services));
    EXPECT_EQ(routineRest(), 120);
    EXPECT_EQ(routineWrites, 1);
    EXPECT_FALSE(player.workoutPlayer().shouldUpdateProgram);
}

} // namespace
