#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;

namespace {

// One entry of every kind, groups nested, as an unfinished workout stores them.
Json workoutListJson()
{
    return Json::parse(R"([
      {"type": "BASE_EXERCISE", "id": "e1", "name": "Push-up", "isBilateral": false, "behavior": {"goal": 10},
       "sets": [{"id": "s1", "reps": 10, "progressionId": "l1"}, {"id": "s2"}], "currentSet": 1, "entryId": "en1",
       "alternativeExercises": [{"type": "REP_CHALLENGE_TYPE", "id": "alt", "name": "Alt", "challengeGoal": 50}]},
      {"type": "TIME_CHALLENGE_TYPE", "id": "e2", "name": "Plank", "sets": [], "challengeTime": 60},
      {"type": "REP_CHALLENGE_TYPE", "id": "e3", "name": "Burpees", "sets": [{"reps": 30}], "challengeGoal": 100},
      {"type": "EMOM_TYPE", "id": "e4", "name": "Swings", "sets": [{"reps": 15}, {}]},
      {"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Superset", "sets": 4, "currentPlayerIndex": 1,
       "lastScrolledTo": 2, "isWarmup": false, "exercises": [
        {"type": "ALTERNATIVES_EXERCISE", "id": "a1", "name": "Choice", "selectedExercise": 1, "exercises": [
          {"type": "BASE_EXERCISE", "id": "m1", "name": "Pull-up", "sets": []},
          {"type": "EMOM_TYPE", "id": "m2", "name": "Chin-up", "sets": [{"reps": 5}]}]},
        {"type": "BASE_EXERCISE", "id": "m3", "name": "Squat", "sets": []}],
       "alternativeExercises": [{"type": "BASE_EXERCISE_TYPE", "id": "ra", "name": "Routine alt"}]}
    ])");
}

} // namespace

TEST(WorkoutExerciseList, EveryKindReadsWritesAndReadsBackEqual)
{
    test::FakeModelServices services;
    const ExerciseWorkoutList exercises = exercisesFromJsonWorkout(workoutListJson());
    ASSERT_EQ(exercises.size(), 5u);
    EXPECT_EQ(typeid(*exercises[0]), typeid(BaseExerciseWorkout));
    EXPECT_EQ(exercises[1].as<TimeChallengeExerciseWorkout>()->getChallengeTime(), 60);
    EXPECT_EQ(exercises[2].as<RepChallengeExerciseWorkout>()->getChallengeGoal(), 100);
    EXPECT_TRUE(exercises[3].as<EmomExerciseWorkout>());
    auto *superset = exercises[4].as<SupersetExerciseWorkout>();
    ASSERT_TRUE(superset);
    auto *alternatives = superset->exercises[0].as<AlternativesExerciseWorkout>();
    ASSERT_TRUE(alternatives);
    EXPECT_TRUE(alternatives->exercises[1].as<EmomExerciseWorkout>());

    const Json written = exercisesToJsonWorkout(exercises);
    const Json rewritten = exercisesToJsonWorkout(exercisesFromJsonWorkout(written));
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(written[3]["type"], "EMOM_TYPE");
    EXPECT_EQ(written[4]["exercises"][0]["exercises"][1]["type"], "EMOM_TYPE");
    EXPECT_EQ(written[4]["alternativeExercises"][0]["type"], "BASE_EXERCISE"); // the routine list's own values
    EXPECT_EQ(written[0]["sets"][0]["progressionId"], "l1");
    EXPECT_TRUE(services.severes.empty());
}

TEST(WorkoutExerciseList, DiscriminatorPicksTheExactKind)
{
    test::FakeModelServices services;
    struct Case {
        Json type;
        const char *written;
    };
    const Case cases[] = {
        {"BASE_EXERCISE", "BASE_EXERCISE"},     {"EMOM_TYPE", "EMOM_TYPE"},
        {"BASE_EXERCISE_TYPE", "BASE_EXERCISE"}, {"SUPERSET_EXERCISE_TYPE", "BASE_EXERCISE"},
        {"emom_type", "BASE_EXERCISE"},         {nullptr, "BASE_EXERCISE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.dump());
        Json element = Json::parse(R"({"id": "e", "name": "Squat", "sets": []})");
        if (!c.type.is_null())
            element["type"] = c.type;
        const auto exercise = exerciseFromJsonWorkout(element);
        ASSERT_TRUE(exercise);
        const Json written = exerciseToJsonWorkout(*exercise);
        EXPECT_EQ(written["type"], c.written);
        const auto back = exerciseFromJsonWorkout(written);
        EXPECT_EQ(typeid(*back), typeid(*exercise));
    }
    EXPECT_TRUE(services.severes.empty());

    // A subclass of a listed kind is not that kind.
    struct LocalKind : EmomExerciseWorkout {};
    EXPECT_THROW(exerciseToJsonWorkout(LocalKind()), std::invalid_argument);
    // The EMOM kind writes exactly the plain log's form, but for its discriminator.
    Json plain = Json::parse(R"({"id": "e", "name": "Squat", "sets": [{"reps": 3}], "behavior": {"goal": 8}})");
    Json emomForm = exerciseToJsonWorkout(EmomExerciseWorkout::fromJson(plain));
    Json baseForm = exerciseToJsonWorkout(BaseExerciseWorkout::fromJson(plain));
    EXPECT_EQ(emomForm["type"], "EMOM_TYPE");
    emomForm.erase("type");
    baseForm.erase("type");
    EXPECT_EQ(emomForm, baseForm);

    // Only the plain log's reader builds a behaviour from the legacy goal and a preview from the legacy keys.
    const Json legacy = Json::parse(R"({"type": "EMOM_TYPE", "id": "e", "name": "Swings", "sets": [], "repGoal": 12,
                                        "previewUrl": "https://h/v.mp4"})");
    const auto emom = exerciseFromJsonWorkout(legacy);
    ASSERT_TRUE(emom.as<EmomExerciseWorkout>());
    EXPECT_FALSE(emom.as<EmomExerciseWorkout>()->behavior);
    EXPECT_FALSE(emom.as<EmomExerciseWorkout>()->attachment);
    const auto plainLog = BaseExerciseWorkout::fromJson(legacy);
    ASSERT_TRUE(plainLog.behavior);
    EXPECT_EQ(plainLog.behavior->goal, 12);
    EXPECT_TRUE(plainLog.attachment);
}

TEST(WorkoutExerciseList, BrokenEntriesAreLoggedAndDropped)
{
    test::FakeModelServices services;
    const Json list = Json::parse(R"([
      null,
      {"type": "SUPERSET_EXERCISE", "id": "s", "name": "No player index", "exercises": []},
      {"type": "BASE_EXERCISE_TYPE", "id": "x", "name": "No sets"},
      {"id": "y", "name": "Untyped, no sets"},
      {"type": 5, "id": "z", "name": "Numeric type", "sets": []},
      {"type": "REP_CHALLENGE_TYPE", "id": "r", "name": "Goal as text", "sets": [], "challengeGoal": "12"},
      {"type": "BASE_EXERCISE", "id": "kept", "name": "Kept", "sets": []}
    ])");
    const ExerciseWorkoutList exercises = exercisesFromJsonWorkout(list);
    ASSERT_EQ(exercises.size(), 1u);
    EXPECT_EQ(exercises[0]->id, "kept");
    ASSERT_EQ(services.severes.size(), 5u);
    EXPECT_EQ(services.severes[0].rfind("Error converting exercise from json: ", 0), 0u) << services.severes[0];
    EXPECT_EQ(services.severes[1], "Exercise type BASE_EXERCISE_TYPE not supported");
    EXPECT_EQ(services.severes[2], "Exercise type null not supported");
    EXPECT_EQ(services.severes[3], "Exercise type 5 not supported");
    EXPECT_EQ(services.severes[4].rfind("Error converting exercise from json: ", 0), 0u) << services.severes[4];

    EXPECT_FALSE(exerciseFromJsonWorkout(Json()));
    EXPECT_FALSE(exerciseFromJsonWorkout(Json(5))); // never throws, whatever it is given
    for (const char *bad : {R"([{"id": "a", "name": "n", "sets": []}, 5])", R"(["text"])", R"({"id": "a"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(exercisesFromJsonWorkout(Json::parse(bad)), JsonTypeError);
    }
}

TEST(WorkoutExerciseList, ChallengesCarryTheirValue)
{
    struct Case {
        const char *json;
        bool reads;
        int64_t value;
    };
    const Case cases[] = {
        {R"({"type": "REP_CHALLENGE_TYPE", "challengeGoal": 12.9})", true, 12},
        {R"({"type": "REP_CHALLENGE_TYPE", "challengeGoal": -3})", true, -3},
        {R"({"type": "TIME_CHALLENGE_TYPE", "challengeTime": 45})", true, 45},
        {R"({"type": "REP_CHALLENGE_TYPE"})", false, 0},
        {R"({"type": "REP_CHALLENGE_TYPE", "challengeGoal": null})", false, 0},
        {R"({"type": "REP_CHALLENGE_TYPE", "challengeTime": 45})", false, 0},
        {R"({"type": "TIME_CHALLENGE_TYPE", "challengeTime": "45"})", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        test::FakeModelServices services;
        Json element = Json::parse(c.json);
        element.update(Json::parse(R"({"id": "c", "name": "Challenge", "sets": [], "repGoal": 10})"));
        const auto exercise = exerciseFromJsonWorkout(element);
        ASSERT_EQ(bool(exercise), c.reads);
        if (!c.reads)
            continue;
        EXPECT_FALSE(exercise.as<BaseExerciseWorkout>()->behavior); // no legacy migration for these kinds
        const Json written = exerciseToJsonWorkout(*exercise);
        const char *key = exercise.as<RepChallengeExerciseWorkout>() ? "challengeGoal" : "challengeTime";
        EXPECT_EQ(written[key], c.value);
        EXPECT_EQ(std::prev(written.end()).key(), key);
        EXPECT_EQ(exerciseToJsonWorkout(*exerciseFromJsonWorkout(written)), written);
    }

    // A challenge whose value was never set cannot be written.
    EXPECT_THROW(RepChallengeExerciseWorkout().toJson(), FieldNotSetError);
    EXPECT_THROW(exerciseToJsonWorkout(TimeChallengeExerciseWorkout()), FieldNotSetError);
    // An EMOM log ignores a challenge key.
    const auto emom = EmomExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "n", "sets": [], "challengeGoal": 5})"));
    EXPECT_FALSE(emom.toJson().contains("challengeGoal"));
}
