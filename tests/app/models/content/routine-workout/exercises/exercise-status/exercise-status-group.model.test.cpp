#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(ExerciseStatusGroup, RoundTripsEveryKey)
{
    test::FakeModelServices services;
    const char *cases[] = {
        R"({"id":"g","exerciseStatuses":{"pushUpExerciseStatus1":{"id":"pushUpExerciseStatus1","previousSets":[{"id":"s","reps":5.0}]}},)"
        R"("alternativesExerciseSelections":{"alt":2},"ignoredTransformationIds":["t1"],"appliedExerciseTransformationIds":["t2"],)"
        R"("ignoredExerciseEvolutionIds":["e1"],"appliedExerciseEvolutionIds":["e2"],"fulfilledExerciseEvolutionsLiteralIds":["l1"],)"
        R"("workoutHistory":{"w1":["a","b"],"w0":[]},"evolutions":[{"id":"ev"}],"evolutionCategories":[{"name":"Push"}],)"
        R"("phaseIdQuestionnaireResult":"p","setPrerequisiteExerciseIds":["x"],"completedAt":1704067200000})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{}})",
    };
    for (const char *c : cases)
        expectRoundTrip<ExerciseStatusGroup>(c);
}

TEST(ExerciseStatusGroup, ReadsIdSetsOnceAndTruncatesNumbers)
{
    const auto group = ExerciseStatusGroup::fromJson(Json::parse(
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"ignoredExerciseEvolutionIds":["a","b","a"],)"
        R"("alternativesExerciseSelections":{"alt":1.9},"completedAt":5.9})"));
    EXPECT_EQ(group.ignoredExerciseEvolutionIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(group.alternativesExerciseSelections->at("alt"), 1);
    EXPECT_EQ(group.setPrerequisiteExerciseIds, std::nullopt);
    EXPECT_EQ(group.toJson().dump(), R"({"id":"g","exerciseStatuses":{},"alternativesExerciseSelections":{"alt":1},)"
                                     R"("ignoredExerciseEvolutionIds":["a","b"],"workoutHistory":{},"completedAt":5})");

    // Built by the program, not read: an empty history and an empty prerequisite list are written.
    EXPECT_EQ(ExerciseStatusGroup("g", {}).toJson().dump(),
              R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"setPrerequisiteExerciseIds":[]})");
}

TEST(ExerciseStatusGroup, WritesCurrentExercisesInTheirOwnFormAndReadsThemAsPlain)
{
    test::FakeModelServices services;
    EmomExerciseRoutine emom;
    emom.id = "emom";
    emom.name = "Burpees";
    ExerciseStatusGroup group("g", {});
    group.currentExercises.emplace().emplace_back("emom", emom);

    const Json written = group.toJson();
    EXPECT_EQ(written["currentExercises"]["emom"], emom.toJson());
    EXPECT_FALSE(written["currentExercises"]["emom"].contains("type"));

    const auto read = ExerciseStatusGroup::fromJson(written);
    ASSERT_TRUE(read.currentExercises);
    const auto &exercise = read.currentExercises->front().second;
    EXPECT_EQ(exercise->id, "emom");
    EXPECT_EQ(exercise.as<EmomExerciseRoutine>(), nullptr);
}

TEST(ExerciseStatusGroup, FailsOnMissingOrMistypedKeys)
{
    const char *cases[] = {
        R"({"exerciseStatuses":{},"workoutHistory":{}})",
        R"({"id":"g","workoutHistory":{}})",
        R"({"id":"g","exerciseStatuses":{}})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":null})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{"w":"a"}})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{"w":[1]}})",
        R"({"id":"g","exerciseStatuses":{"a":[]},"workoutHistory":{}})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"ignoredTransformationIds":[1]})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"alternativesExerciseSelections":{"a":"1"}})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"currentExercises":{"e":1}})",
        R"({"id":"g","exerciseStatuses":{},"workoutHistory":{},"evolutionCategories":[1]})",
    };
    for (const char *c : cases)
        expectReadFails<ExerciseStatusGroup>(c);
}
