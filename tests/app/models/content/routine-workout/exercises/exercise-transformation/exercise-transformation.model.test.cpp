#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(ExerciseTransformations, StoredAsTextsAndReadBack)
{
    test::FakeModelServices services;
    const Json transformation = Json::parse(R"({"id": "t", "conditionLogicOperator": "or", "progressDuringWorkout": true,
        "conditions": [{"exerciseId": "e", "minProgressionId": "p", "minReps": 7.9, "numberOfConsecutiveSetsForProgress": 2,
                        "exercise": {"id": "c", "name": "Dip", "type": "BASE_EXERCISE"}}],
        "actions": [{"type": "add", "removeExerciseId": "r", "exercise": {"type": "EMOM_TYPE", "id": "a", "name": "Swing"}}]})");
    const Json stored = Json::array({5, transformation.dump()});
    const auto read = exerciseTransformationsFromJson(&stored);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(services.warnings, std::vector<std::string>{"ExerciseTransformation not given as String"});
    EXPECT_EQ((*read)[0].conditions->at(0).minReps, 7);

    const Json written = *exerciseTransformationToJson(read);
    ASSERT_TRUE(written[0].is_string());
    const Json decoded = Json::parse(written[0].get<std::string>());
    // The condition's exercise has no list discriminator added; the action's exercise carries its kind.
    EXPECT_EQ(decoded["conditions"][0]["exercise"]["type"], "BASE_EXERCISE");
    EXPECT_EQ(decoded["actions"][0]["exercise"]["type"], "EMOM_TYPE");
    EXPECT_EQ(*exerciseTransformationToJson(exerciseTransformationsFromJson(&written)), written);

    EXPECT_FALSE(exerciseTransformationsFromJson(nullptr));
    const Json empty = Json::array();
    EXPECT_TRUE(exerciseTransformationsFromJson(&empty)->empty());
    for (const char *bad : {R"(["not json"])", R"(["[1]"])", R"(["{\"id\": 1}"])", R"(["{\"actions\": [{}]}"])", R"({})"}) {
        SCOPED_TRACE(bad);
        const Json value = Json::parse(bad);
        EXPECT_THROW(exerciseTransformationsFromJson(&value), JsonTypeError);
    }
}

TEST(ExerciseEvolutions, FirstSchemeRecords)
{
    EXPECT_EQ(ExerciseEvolution::fromJson(Json::object()).toJson().dump(), "{}");
    const Json evolution = Json::parse(R"({"id":"ev","progressDuringWorkout":false,"whenLogicOperator":"and",
        "whenConditionExplanationText":"10 reps","whenLiteralIds":["l1","l2"],"actions":[{"type":"remove",
        "exercise":{"id":"x","name":"X","type":"BASE_EXERCISE","behavior":{"goal":5}}}],"isOptional":true,"explanationOverride":"o"})");
    EXPECT_EQ(ExerciseEvolution::fromJson(evolution).toJson().dump(), evolution.dump());
    EXPECT_THROW(ExerciseEvolutionLiteral::fromJson(Json::parse(R"({"minReps": 1})")), JsonTypeError);
    EXPECT_EQ(ExerciseEvolutionLiteral::fromJson(Json::parse(R"({"id": "l", "minReps": 7.9})")).toJson().dump(),
              R"({"id":"l","minReps":7})");
    EXPECT_THROW(ExerciseEvolution::fromJson(Json::parse(R"({"actions": [{"type": "add"}]})")), JsonTypeError);
}

TEST(ExerciseEvolutions, WhenConditionExplanation)
{
    struct Case {
        const char *when;
        const char *text;
    };
    const Case cases[] = {
        {"null", ""},
        {"[]", ""},
        {R"([{}, {}])", ""},
        {R"([{}, {"whenExplanation": "A"}, {}])", "A"},
        {R"([{"whenExplanation": "A"}, {"whenExplanation": "B"}])", "A and B"},
        {R"([{"whenExplanation": "A"}, {"whenExplanation": "B"}, {"whenExplanation": "C"}])", "A, B and C"},
        {R"([{"whenExplanation": "A"}, {"whenExplanation": ""}])", "A and "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        const auto evolution = ExerciseEvolutionNew::fromJson(Json::parse(std::string(R"({"when": )") + c.when + "}"));
        EXPECT_EQ(evolution.whenConditionExplanation(), c.text);
    }
}

TEST(ExerciseEvolutions, NewerSchemeAndProgressRecords)
{
    test::FakeModelServices services;
    const Json evolution = Json::parse(R"({"id":"n","actions":[{"removeId":"r","add":{"id":"p","name":"P"},
        "removed":{"id":"q","name":"Q"}}],"when":[{"id":"w","exerciseId":"e","presetId":"p","progressionId":"l",
        "mainAbility":"push","whenExplanation":"A","exercise":{"id":"p","name":"P"}}],"isOptional":false})");
    EXPECT_EQ(ExerciseEvolutionNew::fromJson(evolution).toJson().dump(), evolution.dump());

    EXPECT_EQ(ExerciseEvolutionProgress().toJson().dump(), R"({"progressionStatuses":{}})");
    EXPECT_FALSE(ExerciseEvolutionProgress::fromJson(Json::object()).progressionStatuses);
    const Json progress = Json::parse(R"({"id":"s","progressPercentage":0.5,"goalDescription":"3x10",
        "progressionStatuses":{"l2":{"id":"l2","progressPercentage":1.0},"l1":{"id":"l1"}}})");
    EXPECT_EQ(ExerciseEvolutionProgress::fromJson(progress).toJson().dump(), progress.dump());
    EXPECT_THROW(ExerciseEvolutionProgress::fromJson(Json::parse(R"({"progressionStatuses": {"l": 1}})")), JsonTypeError);
}
