#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

using namespace movara;

namespace {

ValuePtr<ExerciseWorkout> performed(const std::string &json)
{
    return exerciseFromJsonWorkout(Json::parse(json));
}

} // namespace

TEST(ExerciseRoutineFromWorkout, BaseKindsBecomePlainPlansWithTheirLoggedSetCount)
{
    test::FakeModelServices services;
    struct Case {
        const char *log;
        std::optional<int64_t> sets;
    };
    const Case cases[] = {
        {R"({"type": "BASE_EXERCISE", "id": "e", "name": "Lunge", "isBilateral": true, "entryId": "en", "currentSet": 3,
             "sets": [{"isLeft": true, "reps": 8}, {"isRight": true, "reps": 8}, {"isLeft": true}, {"isRight": true}]})", 2},
        {R"({"type": "TIME_CHALLENGE_TYPE", "id": "e", "name": "Plank", "challengeTime": 60, "sets": [{"reps": 1}]})", 1},
        {R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Burpees", "challengeGoal": 50, "sets": []})", 0},
        {R"({"type": "EMOM_TYPE", "id": "e", "name": "Swings", "sets": [{}, {}, {}]})", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.log);
        const auto log = performed(c.log);
        const BaseExerciseRoutine plan = BaseExerciseRoutine::fromBaseExerciseWorkout(*log.as<BaseExerciseWorkout>());
        EXPECT_EQ(plan.sets, c.sets);
        const Json written = plan.toJson();
        for (const char *logOnly : {"entryId", "currentSet", "challengeTime", "challengeGoal"})
            EXPECT_FALSE(written.contains(logOnly)) << logOnly;
        EXPECT_EQ(written["name"], log->name);
    }
}

TEST(ExerciseRoutineFromWorkout, ARoutineStartedAndTurnedBackIsTheRoutineItCameFrom)
{
    test::FakeModelServices services;
    services.user = "coach";
    // Values the workout builder stamps (creator, creation time) are the plan's own here, and the selected
    // level has its own values, so that looking it up fills nothing in.
    const std::string common = R"("createdBy": "coach", "createdAt": 1704067200000, "exerciseStatusId": "st")";
    const Json plan = Json::parse(R"([
      {"type": "BASE_EXERCISE", "id": "a", "name": "Lunge", )" + common + R"(, "isBilateral": true, "sets": 3,
       "behavior": {"goal": 10, "repRangeMetric": "Reps", "intensityMetric": "RIR", "setSpecifics": [{"intensity": "1-2"}]},
       "selectedProgressionId": "l2", "progressions": [{"id": "l1", "name": "Step"},
         {"id": "l2", "isBilateral": true, "behavior": {"goal": 6, "repRangeMetric": "Reps", "intensityMetric": "RIR"}, "name": "Jump"}],
       "alternativeExercises": [{"type": "BASE_EXERCISE", "id": "alt", "name": "Squat", "sets": 2}]},
      {"type": "SUPERSET_EXERCISE", "id": "s", "name": "Arms", )" + common + R"(, "sets": 2, "isWarmup": false,
       "exercises": [{"type": "BASE_EXERCISE", "id": "b", "name": "Curl", )" + common + R"(, "sets": 2, "isWarmup": false},
        {"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "Press", "selectedExercise": 1, "exercises": [
          {"type": "BASE_EXERCISE", "id": "c", "name": "Dip", )" + common + R"(, "sets": 2, "isWarmup": false},
          {"type": "BASE_EXERCISE", "id": "d", "name": "Push-up", )" + common + R"(, "sets": 2, "isWarmup": false}]}]}
    ])");
    Routine routine = Routine::fromJson(Json{{"id", "r"}, {"name", "Day"}, {"exercises", plan}});
    Workout w = Workout::fromRoutine(routine);
    ASSERT_EQ(w.exercises().size(), 2u);
    EXPECT_EQ(w.getCurrentBaseExercises()[0]->sets.size(), 6u);

    const BaseExerciseRoutine base = BaseExerciseRoutine::fromBaseExerciseWorkout(*w.exercises()[0].as<BaseExerciseWorkout>());
    const SupersetExerciseRoutine superset = SupersetExerciseRoutine::fromExerciseWorkout(*w.exercises()[1].as<SupersetExerciseWorkout>());
    EXPECT_EQ(exercisesToJsonNull(ExerciseRoutineList{base, superset}), exercisesToJsonNull(*routine.storedExercises));
}

TEST(ExerciseRoutineFromWorkout, GroupsConvertTheirMembers)
{
    test::FakeModelServices services;
    services.language = "de";
    const auto superset = performed(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Arms", "sets": 3,
        "nameLocalized": {"de": "Arme"}, "isWarmup": true, "currentPlayerIndex": 1, "exercises": [
          {"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": [{}]},
          {"type": "EMOM_TYPE", "id": "b", "name": "B", "sets": []},
          {"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "exercises": [
            {"type": "BASE_EXERCISE", "id": "c", "name": "C", "sets": []}]}]})");
    // A member that says otherwise is a warm-up because its superset is one.
    superset.as<SupersetExerciseWorkout>()->exercises[0].as<BaseExerciseWorkout>()->isWarmup = false;
    const SupersetExerciseRoutine plan = SupersetExerciseRoutine::fromExerciseWorkout(*superset.as<SupersetExerciseWorkout>());
    EXPECT_EQ(plan.name, "Arme");
    EXPECT_EQ(plan.sets, 3);
    ASSERT_EQ(plan.exercises.size(), 3u);
    EXPECT_EQ(typeid(*plan.exercises[1]), typeid(BaseExerciseRoutine));
    EXPECT_EQ(plan.exercises[0].as<BaseExerciseRoutine>()->isWarmup, true);
    EXPECT_EQ(plan.exercises[1].as<BaseExerciseRoutine>()->isWarmup, true);
    EXPECT_TRUE(plan.exercises[2].as<AlternativesExerciseRoutine>());
    EXPECT_FALSE(plan.toJson().contains("currentPlayerIndex"));

    const auto alternatives = performed(R"({"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "selectedExercise": 1,
        "exercises": [{"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": [{}, {}]},
          {"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "currentPlayerIndex": 0, "exercises": [
            {"type": "BASE_EXERCISE", "id": "b", "name": "B", "sets": []}]}]})");
    const AlternativesExerciseRoutine group
        = AlternativesExerciseRoutine::fromAlternativesExerciseWorkout(*alternatives.as<AlternativesExerciseWorkout>());
    EXPECT_EQ(group.selectedExercise, 1);
    EXPECT_EQ(group.sets, std::nullopt);
    ASSERT_EQ(group.exercises.size(), 2u);
    EXPECT_EQ(group.exercises[0]->sets, 2);
    EXPECT_EQ(typeid(*group.exercises[1]), typeid(SupersetExerciseRoutine));
}

TEST(ExerciseRoutineFromWorkout, ANestedSupersetIsRefused)
{
    test::FakeModelServices services;
    const auto superset = performed(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "currentPlayerIndex": 0,
        "exercises": [{"type": "SUPERSET_EXERCISE", "id": "t", "name": "T", "currentPlayerIndex": 0, "exercises": []}]})");
    const Json before = superset->toJson();
    try {
        SupersetExerciseRoutine::fromExerciseWorkout(*superset.as<SupersetExerciseWorkout>());
        ADD_FAILURE() << "converted";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Unknown exercise type");
    }
    EXPECT_EQ(superset->toJson(), before);
}
