#include "models/schedule/program-config-models/ability-category-tree.model.h"
#include "models/schedule/program-config-models/program-config.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;
using movara::test_support::roundTrip;

namespace {

ProgramAbility ability(const char *json)
{
    return ProgramAbility::fromJson(Json::parse(json));
}

} // namespace

TEST(ProgramConfig, WritesItsKeysInOrderThenTheUnknownOnes)
{
    test::FakeModelServices services;
    expectRoundTrip<ProgramConfig>(R"({"name":"Config","description":"d","ratio":0.5,"categories":[{"name":"Legs",
        "description":"c","key":"legs","abilities":[{"name":"Squat","description":"a","key":"squatting",
        "options":[{"id":"o","name":"Air squat"}],"manuallyAddedExerciseOptionIds":["o"],"primaryMuscleGroups":["quads"],
        "secondaryMuscleGroups":[],"primaryStretchedMuscleGroups":["hips"],"secondaryStretchedMuscleGroups":["calves"],
        "totalVolume":{"default":12.0},"weeklyVolume":{"p2":5.0,"default":4.0},"availableDays":{"default":2.5},
        "prescription":{"default":{"rest":60}},"minVolumePerDay":{"default":1},"maxVolumePerDay":{"p2":4},
        "maxWeekFrequency":{"default":3},"selectedOptions":{"default":["o"],"p2":[]},
        "multipleExerciseVolumeDistributionStrategy":{"default":"alternating"},"isManuelSelection":{"p2":true},
        "isManualVolume":true,"isManualBehavior":false,"later":[1]}],"later":"c"}],"resetToDefault":false,"later":{"x":1}})");

    // Integers of the real maps become reals, reals of the integer maps are truncated; "extras" and a stored
    // maximum are dropped.
    EXPECT_EQ(roundTrip<ProgramConfig>(R"({"extras":{"a":1},"ratio":1,"categories":[{"extras":{},"key":"k","abilities":[
        {"maxVolume":9.0,"weeklyVolume":{"default":4},"maxVolumePerDay":{"default":3.8},"extras":null,"u":1}]}]})"),
              R"({"ratio":1.0,"categories":[{"key":"k","abilities":[{"weeklyVolume":{"default":4.0},)"
              R"("maxVolumePerDay":{"default":3},"u":1}]}]})");
}

TEST(ProgramConfig, ReadFailsOnValuesOfTheWrongKind)
{
    const BadJson cases[] = {
        {R"({"ratio": "high"})", "ratio"},
        {R"({"categories": [{"abilities": {}}]})", "abilities"},
        {R"({"categories": [{"abilities": [{"weeklyVolume": {"default": null}}]}]})", "weeklyVolume"},
        {R"({"categories": [{"abilities": [{"availableDays": [2]}]}]})", "availableDays"},
        {R"({"categories": [{"abilities": [{"prescription": {"default": 1}}]}]})", "prescription"},
        {R"({"categories": [{"abilities": [{"selectedOptions": {"default": "o"}}]}]})", "selectedOptions"},
        {R"({"categories": [{"abilities": [{"isManuelSelection": {"default": null}}]}]})", "isManuelSelection"},
        {R"({"categories": [{"abilities": [{"multipleExerciseVolumeDistributionStrategy": {"default": null}}]}]})",
         "multipleExerciseVolumeDistributionStrategy"},
        {R"({"categories": [{"abilities": [{"multipleExerciseVolumeDistributionStrategy": {"default": "even"}}]}]})",
         "multipleExerciseVolumeDistributionStrategy"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<ProgramConfig>(bad);
}

struct ProgramMaxVolumeCase {
    const char *ability;
    const char *phase;
    double maxVolume;
};

class ProgramAbilityMaxVolume : public ::testing::TestWithParam<ProgramMaxVolumeCase> {};

TEST_P(ProgramAbilityMaxVolume, TakesEachValueForThePhaseElseTheDefault)
{
    EXPECT_DOUBLE_EQ(ability(GetParam().ability).maxVolume(GetParam().phase), GetParam().maxVolume);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramAbilityMaxVolume,
    ::testing::Values(
        ProgramMaxVolumeCase{"{}", "p1", 3.0},
        ProgramMaxVolumeCase{R"({"selectedOptions": {"default": []}})", "p1", 0.0},
        ProgramMaxVolumeCase{R"({"availableDays": {"default": 2.5}, "maxVolumePerDay": {"p1": 4},
            "selectedOptions": {"p1": ["a", "b", "c"]},
            "multipleExerciseVolumeDistributionStrategy": {"default": "primaryAndSecondary"}})", "p1", 30.0},
        ProgramMaxVolumeCase{R"({"availableDays": {"default": 2.5}, "maxVolumePerDay": {"p1": 4},
            "selectedOptions": {"p1": ["a", "b", "c"]},
            "multipleExerciseVolumeDistributionStrategy": {"default": "alternating"}})", "p1", 10.0},
        // The phase's own strategy wins over the default one.
        ProgramMaxVolumeCase{R"({"selectedOptions": {"p1": ["a", "b", "c"]}, "multipleExerciseVolumeDistributionStrategy":
            {"default": "alternating", "p1": "primaryAndSecondary"}})", "p1", 9.0},
        // Another phase without entries of its own falls back to the defaults.
        ProgramMaxVolumeCase{R"({"maxVolumePerDay": {"p1": 4, "default": 2}, "selectedOptions": {"p1": ["a", "b"]}})", "p2", 2.0}));

TEST(ProgramAbilityCategory, WeeklyAndMaximalTotalsPerPhase)
{
    const auto category = ProgramAbilityCategory::fromJson(Json::parse(R"({"abilities": [
        {"weeklyVolume": {"default": 6, "p1": 2}}, {"weeklyVolume": {"p1": 1.5}, "availableDays": {"default": 2}}]})"));
    EXPECT_EQ(category.getTotalWeeklyVolume("p2"), 6.0);
    EXPECT_EQ(category.getTotalWeeklyVolume("p1"), 3.5);
    EXPECT_DOUBLE_EQ(category.getTotalMaxVolume("p1"), 3.0 + 6.0);

    const auto none = ProgramAbilityCategory::fromJson(Json::object());
    EXPECT_EQ(none.getTotalWeeklyVolume("p1"), std::nullopt);
    EXPECT_EQ(none.getTotalMaxVolume("p1"), 0.0);
}

TEST(ProgramAbilityCategory, KeepsTheOriginalWeeklyVolumesOnlyWhenAskedAndNeverWritesThem)
{
    auto category = ProgramAbilityCategory::fromJson(
        Json::parse(R"({"abilities": [{"weeklyVolume": {"default": 4, "p1": 5}}, {"key": "without"}]})"));
    EXPECT_TRUE(category.abilities->at(0).originalWeeklyVolume.empty());
    category.abilities->at(0).originalWeeklyVolume.emplace_back("gone", 7.0);
    category.setOriginalWeeklyVolume();
    const PhaseMap<double> expected{{"gone", 7.0}, {"default", 4.0}, {"p1", 5.0}};
    EXPECT_EQ(category.abilities->at(0).originalWeeklyVolume, expected);
    EXPECT_TRUE(category.abilities->at(1).originalWeeklyVolume.empty());

    const auto copy = ProgramAbilityCategory::fromJson(category.toJson());
    EXPECT_TRUE(copy.abilities->at(0).originalWeeklyVolume.empty());
    EXPECT_EQ(copy.toJson(), category.toJson());
}

TEST(AbilityCategoryTree, NestedCategoriesRoundTrip)
{
    expectRoundTrip<AbilityCategoryTree>(R"({"id":"a","name":"A","description":"d","subcategories":[{"id":"b",
        "subcategories":[{"id":"c","subcategories":[{"id":"d","abilities":["squatting"]}]}]}],"abilities":["pulling"]})");
}
