#include "models/schedule/ability-config-group.model.h"

#include "logging/logging.h"
#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;
using movara::test_support::roundTrip;

TEST(AbilityConfig, EveryRecordWritesItsKeysInOrderThenTheUnknownOnes)
{
    test::FakeModelServices services;
    expectRoundTrip<AbilityConfig>(R"({"key":"squatting","name":"Squat","description":"d","calculatedUserRatio":0.25,
        "selectedOptions":["a","b"],"options":[{"id":"a","name":"Air squat"}],"totalVolume":12,"availableDays":2.5,
        "minVolumePerDay":1,"calculatedTotalVolume":10,"prescription":{"rest":60},
        "presetSpecificPrescriptions":{"b":{"rest":90},"a":{"id":"p"}},"volumeMultiplier":1.5,"weeklyVolume":6.0,
        "maxVolumePerDay":4,"maxWeekFrequency":3,"minWeekFrequency":1,"primaryMuscleGroups":["quads"],
        "secondaryMuscleGroups":["glutes"],"primaryStretchedMuscleGroups":[],"secondaryStretchedMuscleGroups":["calves"],
        "isManuelSelection":true,"isManualVolume":false,"isManualBehavior":true,"isManualRatio":false,
        "excludeReason":"knee","overriddenExcludeReason":"back","includeDespiteExclusion":["back"],
        "multipleExerciseVolumeDistributionStrategy":"primaryAndSecondary","exerciseBehavior":{"id":"eb"},
        "dedicatedTime":10.0,"dedicatedVolume":8.0,"minVolume":2.0,"maxTime":30.0,"minTime":5.0,"normalizedRatio":0.5,
        "maxVolumeSchedule":40.0,"minVolumeSchedule":4.0,"fromNewerServer":{"n":[1,2.0]},"weekCount":4})");
    expectRoundTrip<AbilityCategorieConfig>(
        R"({"key":"legs","name":"Legs","description":"d","volumeMultiplier":1.0,"abilities":[{"key":"k"}],"z":1})");
    expectRoundTrip<AbilityConfigGroup>(
        R"({"key":"g","name":"G","description":"d","ratio":0.5,"categories":[],"abilities":[],"weekCount":4,"z":null})");
}

struct AbilityRewrite {
    const char *read;
    const char *written;
};

class AbilityConfigRewrite : public ::testing::TestWithParam<AbilityRewrite> {};

TEST_P(AbilityConfigRewrite, WritesTheCanonicalForm)
{
    EXPECT_EQ(roundTrip<AbilityConfigGroup>(GetParam().read), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    , AbilityConfigRewrite,
    ::testing::Values(
        // Integers of real fields become reals and reals of integer fields are truncated.
        AbilityRewrite{R"({"ratio":1,"weekCount":4.9})", R"({"ratio":1.0,"weekCount":4})"},
        AbilityRewrite{R"({"abilities":[{"totalVolume":12.7,"weeklyVolume":6}]})", R"({"abilities":[{"totalVolume":12,"weeklyVolume":6.0}]})"},
        // Unknown keys follow the own keys in stored order; "extras" itself and the old ratio keys are dropped.
        AbilityRewrite{R"({"b":2,"extras":{"x":1},"key":"g","a":1})", R"({"key":"g","b":2,"a":1})"},
        AbilityRewrite{R"({"categories":[{"extras":{},"u":true,"key":"c"}]})", R"({"categories":[{"key":"c","u":true}]})"},
        AbilityRewrite{R"({"abilities":[{"ratio":0.3,"userRatio":0.2,"key":"k","q":[]}]})", R"({"abilities":[{"key":"k","q":[]}]})"},
        // A null key is as good as an absent one.
        AbilityRewrite{R"({"key":null,"abilities":[{"prescription":null,"options":null}]})", R"({"abilities":[{}]})"}));

TEST(AbilityConfig, ReadFailsOnValuesOfTheWrongKind)
{
    const BadJson cases[] = {
        {R"({"weekCount": "4"})", "weekCount"},
        {R"({"categories": {}})", "categories"},
        {R"({"categories": [{"volumeMultiplier": true}]})", "volumeMultiplier"},
        {R"({"abilities": [{"selectedOptions": ["a", 1]}]})", "selectedOptions"},
        {R"({"abilities": [{"presetSpecificPrescriptions": {"a": null}}]})", "presetSpecificPrescriptions"},
        {R"({"abilities": [{"multipleExerciseVolumeDistributionStrategy": "evenly"}]})",
         "multipleExerciseVolumeDistributionStrategy"},
        {R"({"abilities": [{"isManuelSelection": "yes"}]})", "isManuelSelection"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<AbilityConfigGroup>(bad);
}

TEST(AbilityConfigGroup, GivesTheAbilitiesOfItsCategoriesItsWeekCount)
{
    const auto group = AbilityConfigGroup::fromJson(Json::parse(
        R"({"weekCount": 4, "categories": [{"abilities": [{"key": "a"}, {"key": "b"}]}, {}], "abilities": [{"key": "c"}]})"));
    EXPECT_EQ(group.categories->at(0).abilities->at(0).weekCount, 4);
    EXPECT_EQ(group.categories->at(0).abilities->at(1).weekCount, 4);
    EXPECT_EQ(group.abilities->at(0).weekCount, std::nullopt);
    // The copy is for the volume views only; the ability writes no week count of its own.
    EXPECT_FALSE(group.toJson()["categories"][0]["abilities"][0].contains("weekCount"));

    const auto blank = AbilityConfigGroup::blank();
    EXPECT_EQ(blank.toJson().dump(), R"({"abilities":[]})");
}

TEST(AbilityConfig, EditsReachTheWrittenFormAndCarriedKeysStay)
{
    auto ability = AbilityConfig::fromJson(
        Json::parse(R"({"key": "k", "excludeReason": "knee", "includeDespiteExclusion": [], "later": {"a": 1}})"));
    ability.excludeReason.reset();
    ability.overriddenExcludeReason = "knee";
    ability.includeDespiteExclusion = {"knee"};
    EXPECT_EQ(ability.toJson().dump(),
              R"({"key":"k","overriddenExcludeReason":"knee","includeDespiteExclusion":["knee"],"later":{"a":1}})");
}

struct AbilityMaxVolumeCase {
    const char *ability;
    int64_t maxTotalVolume;
};

class AbilityMaxTotalVolume : public ::testing::TestWithParam<AbilityMaxVolumeCase> {};

TEST_P(AbilityMaxTotalVolume, CountsWholeDaysTimesVolumePerDayTimesChosenOptions)
{
    EXPECT_EQ(AbilityConfig::fromJson(Json::parse(GetParam().ability)).maxTotalVolume(), GetParam().maxTotalVolume);
}

INSTANTIATE_TEST_SUITE_P(
    , AbilityMaxTotalVolume,
    ::testing::Values(AbilityMaxVolumeCase{R"({"availableDays": 3, "maxVolumePerDay": 4})", 0},
                      AbilityMaxVolumeCase{R"({"selectedOptions": [], "availableDays": 3, "maxVolumePerDay": 4})", 0},
                      AbilityMaxVolumeCase{R"({"selectedOptions": ["a", "b"]})", 6},
                      AbilityMaxVolumeCase{R"({"selectedOptions": ["a", "b", "c"], "availableDays": 2.9})", 18},
                      AbilityMaxVolumeCase{R"({"selectedOptions": ["a"], "availableDays": 2, "maxVolumePerDay": 5})", 10}));

TEST(AbilityCategorieConfig, VolumeTotals)
{
    const auto none = AbilityCategorieConfig::fromJson(Json::object());
    EXPECT_EQ(none.totalVolume(), std::nullopt);
    EXPECT_EQ(none.totalWeeklyVolume(), std::nullopt);
    EXPECT_EQ(none.totalMaxVolume(), std::nullopt);

    const auto empty = AbilityCategorieConfig::fromJson(Json::parse(R"({"abilities": []})"));
    EXPECT_EQ(empty.totalWeeklyVolume(), 0.0);
    EXPECT_EQ(empty.totalMaxVolume(), 0);

    // Abilities without volume add no room, even when they have options.
    const auto idle = AbilityCategorieConfig::fromJson(Json::parse(
        R"({"abilities": [{"totalVolume": 0, "selectedOptions": ["a"]}, {"selectedOptions": ["b"], "weeklyVolume": 2.5}]})"));
    EXPECT_EQ(idle.totalVolume(), 0);
    EXPECT_EQ(idle.totalWeeklyVolume(), 2.5);
    EXPECT_EQ(idle.totalMaxVolume(), 0);

    const auto mixed = AbilityCategorieConfig::fromJson(Json::parse(
        R"({"abilities": [{"totalVolume": 4, "selectedOptions": ["a", "b"]}, {"totalVolume": 3, "selectedOptions": ["c"],
            "availableDays": 2}]})"));
    EXPECT_EQ(mixed.totalVolume(), 7);
    EXPECT_EQ(mixed.totalMaxVolume(), 6 + 6);

    // A volume already above what the options take is the bar's room, noted at debug level in the log and
    // never printed to the console.
    const auto over = AbilityCategorieConfig::fromJson(Json::parse(R"({"abilities": [{"totalVolume": 10}]})"));
    const LogLevel level = Logger::rootLevel();
    Logger::setRootLevel(LogLevel::all);
    std::vector<LogRecord> records;
    auto subscription = Logger::listen([&](const LogRecord &record) { records.push_back(record); });
    testing::internal::CaptureStdout();
    EXPECT_EQ(over.totalMaxVolume(), 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Logger::setRootLevel(level);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, LogLevel::fine);
    EXPECT_EQ(records[0].loggerName, "AbilityCategorieConfig");
}
