#include "models/personal-program-result.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

using namespace movara;
using movara::test_support::expectReadFails;

TEST(PersonalProgramResult, ReadsTheGeneratedProgram)
{
    test::FakeModelServices services;
    const auto result = PersonalProgramResult::fromJson(Json::parse(R"({
        "schedule": {"id": "s", "phases": []},
        "initialExerciseEvolutionIds": ["e1"],
        "evolutions": [{"id": "e1"}],
        "currentExercises": {"pull": {"id": "x", "name": "Pull-up", "sets": 3}, "push": {"id": "y", "name": "Dip"}},
        "evolutionCategories": [{"name": "Pull"}],
        "questionnaire": {"meta": {"age": "30"}},
        "exercisePreferenceStatus": {"statuses": {}},
        "initialExercises": [{"id": "p", "name": "P"}],
        "currentExerciseIds": ["x"],
        "chatResult": {"text": "ok"}})"));
    ASSERT_TRUE(result.schedule);
    EXPECT_EQ(result.schedule->id, "s");
    EXPECT_EQ(result.schedule->phases->size(), 0u);
    EXPECT_EQ(result.initialExerciseEvolutionIds, std::vector<std::string>{"e1"});
    EXPECT_EQ(result.evolutions->at(0).id, "e1");
    ASSERT_EQ(result.currentExercises->size(), 2u);
    EXPECT_EQ(result.currentExercises->at(0).first, "pull");
    EXPECT_EQ(result.currentExercises->at(0).second.setCount(), 3);
    EXPECT_EQ(result.currentExercises->at(1).second.name, "Dip");
    EXPECT_EQ(result.evolutionCategories->at(0).name, "Pull");
    EXPECT_EQ(result.questionnaire->dump(), R"({"meta":{"age":"30"}})");

    const auto sparse = PersonalProgramResult::fromJson(Json::parse(R"({"schedule": null, "currentExercises": {}})"));
    EXPECT_EQ(sparse.schedule, nullptr);
    ASSERT_TRUE(sparse.currentExercises);
    EXPECT_TRUE(sparse.currentExercises->empty());
    EXPECT_EQ(sparse.evolutions, std::nullopt);
}

TEST(PersonalProgramResult, AMalformedValueFailsTheWholeReadEvenWhereNothingIsKept)
{
    const char *cases[] = {
        R"({"schedule": []})",
        R"({"schedule": {"phases": [{"id": "p"}]}})",
        R"({"initialExerciseEvolutionIds": [1]})",
        R"({"evolutions": ["e"]})",
        R"({"currentExercises": []})",
        R"({"currentExercises": {"a": "x"}})",
        R"({"evolutionCategories": [{"name": 1}]})",
        R"({"questionnaire": "answers"})",
        R"({"chatResult": "text"})",
        R"({"currentExerciseIds": "x"})",
        R"({"initialExercises": [1]})",
        R"({"exercisePreferenceStatus": {"statuses": {"a": {"key": "a"}}}})",
    };
    for (const char *c : cases)
        expectReadFails<PersonalProgramResult>(c);
}
