#include "utils/compare-model-utils.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

const char *kRoutine = R"({
    "id": "r1", "name": "Push", "creatorUid": "u1", "creatorUsername": "Ann", "exerciseStatusGroupId": "g1",
    "originalId": "o1", "originalCreatorUid": "u0", "rounds": 3, "workoutType": "CIRCUIT",
    "exercises": [
        {"type": "BASE_EXERCISE", "id": "e1", "name": "Bench Press", "presetId": "p1", "sets": 3},
        {"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Pair", "exercises": [
            {"type": "BASE_EXERCISE", "id": "e2", "name": "Dips", "sets": 2}]}
    ]})";

Json parsed(const char *text) { return Json::parse(text); }

} // namespace

TEST(JsonTextForm, WritesTheRecordsTextForm)
{
    struct Case { const char *json; const char *text; };
    for (const Case &c : {Case{R"({"b": 2, "a": "x"})", "{b: 2, a: x}"},
                          Case{R"([1, 2.5, 5.0, -3.0, null, true])", "[1, 2.5, 5.0, -3.0, null, true]"},
                          Case{R"({"n": {"list": [], "o": {}}})", "{n: {list: [], o: {}}}"},
                          Case{R"(0.1)", "0.1"}, Case{R"(1e300)", "1e+300"}, Case{R"(18446744073709551615)",
                                                                                  "18446744073709551615"}})
        EXPECT_EQ(jsonTextForm(Json::parse(c.json)), c.text) << c.json;
    // Writers keep integers and reals apart, and so does the text form.
    EXPECT_NE(jsonTextForm(Json::parse(R"({"w": 5})")), jsonTextForm(Json::parse(R"({"w": 5.0})")));
}

TEST(CompareModelUtils, RoutinesDifferingOnlyInIdentityAndOwnerAreTheSame)
{
    test::FakeModelServices services;
    const Routine a = Routine::fromJson(parsed(kRoutine));
    const Routine readAgain = Routine::fromJson(parsed(kRoutine));
    EXPECT_TRUE(isSameRoutine(a, readAgain));
    EXPECT_FALSE(hasChangesInExercises(a, readAgain));

    for (const char *key : {"id", "exerciseStatusGroupId", "creatorUid", "originalCreatorUid", "originalId",
                            "creatorUsername"}) {
        Json other = parsed(kRoutine);
        other[key] = "changed";
        EXPECT_TRUE(isSameRoutine(a, Routine::fromJson(other))) << key;
    }
    // A duration worked out on one side only is no change.
    Routine measured = Routine::fromJson(parsed(kRoutine));
    measured.calculatedDuration = 1234;
    EXPECT_TRUE(isSameRoutine(a, measured));
    Json renamed = parsed(kRoutine);
    renamed["name"] = "Pull";
    EXPECT_FALSE(isSameRoutine(a, Routine::fromJson(renamed)));
    EXPECT_FALSE(hasChangesInExercises(a, Routine::fromJson(renamed)));

    Json reordered = parsed(kRoutine);
    std::swap(reordered["exercises"][0], reordered["exercises"][1]);
    EXPECT_FALSE(isSameRoutine(a, Routine::fromJson(reordered)));
    EXPECT_TRUE(hasChangesInExercises(a, Routine::fromJson(reordered)));

    Json memberId = parsed(kRoutine);
    memberId["exercises"][1]["exercises"][0]["id"] = "e9";
    EXPECT_FALSE(isSameRoutine(a, Routine::fromJson(memberId)));
}

TEST(CompareModelUtils, AnAbsentExerciseListIsItsOwnValue)
{
    test::FakeModelServices services;
    const Routine loaded = Routine::fromJson(parsed(kRoutine));
    Json withoutList = parsed(kRoutine);
    withoutList.erase("exercises");
    const Routine notLoaded = Routine::fromJson(withoutList);
    EXPECT_TRUE(hasChangesInExercises(loaded, notLoaded));
    EXPECT_FALSE(hasChangesInExercises(notLoaded, Routine::fromJson(withoutList)));
    Json emptyList = withoutList;
    emptyList["exercises"] = Json::array();
    EXPECT_TRUE(hasChangesInExercises(notLoaded, Routine::fromJson(emptyList)));
}

TEST(CompareModelUtils, WorkoutWeightFiveAgainstFivePointZeroDiffers)
{
    test::FakeModelServices services;
    Json workout = parsed(R"({"id": "w1", "name": "Push", "creatorUid": "u1", "data": {"weight": 5},
        "exercises": [{"type": "BASE_EXERCISE", "id": "e1", "name": "Bench", "sets": [{"weight": 5}]}]})");
    const Workout a = Workout::fromJson(workout);
    Json otherOwner = workout;
    otherOwner["id"] = "w2";
    otherOwner["creatorUid"] = "u2";
    EXPECT_TRUE(isSameWorkout(a, Workout::fromJson(otherOwner)));
    workout["data"]["weight"] = 5.0;
    EXPECT_FALSE(isSameWorkout(a, Workout::fromJson(workout)));
}

TEST(CompareModelUtils, ExercisesIgnoreOnlyTheirOwnIdentity)
{
    test::FakeModelServices services;
    const Json base = parsed(R"({"id": "e1", "name": "Dips", "exerciseStatusId": "st1", "sets": 2})");
    Json otherStatus = base;
    otherStatus["exerciseStatusId"] = "st2";
    otherStatus["id"] = "e2";
    EXPECT_TRUE(isSameBaseExercise(BaseExerciseRoutine::fromJson(base), BaseExerciseRoutine::fromJson(otherStatus)));
    otherStatus["sets"] = 3;
    EXPECT_FALSE(isSameBaseExercise(BaseExerciseRoutine::fromJson(base), BaseExerciseRoutine::fromJson(otherStatus)));

    const Json logged = parsed(R"({"id": "e1", "name": "Dips", "exerciseStatusId": "st1", "sets": [{"reps": 5}]})");
    Json loggedOther = logged;
    loggedOther["exerciseStatusId"] = "st2";
    EXPECT_TRUE(isSameBaseExercise(BaseExerciseWorkout::fromJson(logged), BaseExerciseWorkout::fromJson(loggedOther)));
    loggedOther["sets"][0]["reps"] = 6;
    EXPECT_FALSE(isSameBaseExercise(BaseExerciseWorkout::fromJson(logged), BaseExerciseWorkout::fromJson(loggedOther)));

    const Json superset = parsed(R"({"id": "s1", "name": "Pair", "currentPlayerIndex": 0, "exercises": [
        {"type": "BASE_EXERCISE", "id": "m1", "name": "Dips", "sets": 2}]})");
    Json groupId = superset;
    groupId["id"] = "s2";
    Json memberId = superset;
    memberId["exercises"][0]["id"] = "m2";
    EXPECT_TRUE(isSameSupersetExercise(SupersetExerciseRoutine::fromJson(superset), SupersetExerciseRoutine::fromJson(groupId)));
    EXPECT_FALSE(isSameSupersetExercise(SupersetExerciseRoutine::fromJson(superset), SupersetExerciseRoutine::fromJson(memberId)));
    // A performed member logs its sets as a list; a plan's set count would not read as a log.
    Json performed = superset;
    performed["exercises"][0]["sets"] = Json::array({Json{{"reps", 5}}});
    Json performedGroupId = performed;
    performedGroupId["id"] = "s2";
    Json performedMemberId = performed;
    performedMemberId["exercises"][0]["id"] = "m2";
    ASSERT_EQ(SupersetExerciseWorkout::fromJson(performed).exercises.size(), 1u);
    EXPECT_TRUE(isSameSupersetExercise(SupersetExerciseWorkout::fromJson(performed), SupersetExerciseWorkout::fromJson(performedGroupId)));
    EXPECT_FALSE(isSameSupersetExercise(SupersetExerciseWorkout::fromJson(performed), SupersetExerciseWorkout::fromJson(performedMemberId)));
    EXPECT_TRUE(isSameAlternativesExercise(AlternativesExerciseRoutine::fromJson(superset),
                                           AlternativesExerciseRoutine::fromJson(groupId)));
    EXPECT_FALSE(isSameAlternativesExercise(AlternativesExerciseRoutine::fromJson(superset),
                                            AlternativesExerciseRoutine::fromJson(memberId)));
}

TEST(CompareModelUtils, PresetsCompareAsAWhole)
{
    test::FakeModelServices services;
    const Json preset = parsed(R"({"id": "p1", "name": "Dips", "equipment": ["Dip Bars"]})");
    EXPECT_TRUE(isSamePreset(ExercisePreset::fromJson(preset), ExercisePreset::fromJson(preset)));
    Json otherId = preset;
    otherId["id"] = "p2";
    EXPECT_FALSE(isSamePreset(ExercisePreset::fromJson(preset), ExercisePreset::fromJson(otherId)));
}
