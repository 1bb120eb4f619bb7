#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-timings.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

ExerciseBehavior behavior(const char *json)
{
    return ExerciseBehavior::fromJson(Json::parse(json));
}

} // namespace

TEST(ExerciseBehavior, RoundTripsEveryKeyAndConvertsNumbers)
{
    const Json stored = Json::parse(R"({"id": "b", "name": "Strength", "organizationId": "o", "createdBy": "u",
        "createdAt": 1704067200000, "minRepRange": 6, "maxRepRange": 10, "repRange": "6-10", "repRangeMetric": "RM",
        "minIntensity": 1, "maxIntensity": 2, "numberOfSetsForProgress": 2, "numberOfSetsForRegress": 3,
        "intensity": "1-2", "intensityMetric": "RPE", "coachInstruction": "slow", "useSecondsGoal": false,
        "useRepGoal": true, "labels": [{"label": "Grip", "value": "wide"}], "goalIncrementPrevious": 1, "goal": 10,
        "rest": -1, "exerciseingDuration": 40, "setCount": 3, "isWarmup": false, "enableProgressiveOverload": true,
        "isEmom": true, "emomDuration": 60, "setSpecifics": [{}, {"rest": 90, "setSpecifics": [{"goal": 1}]}]})");
    EXPECT_EQ(ExerciseBehavior::fromJson(stored).toJson().dump(), stored.dump());

    const auto converted = behavior(R"({"goal": 10.9, "rest": -2.5, "createdAt": "2024-01-01T00:00:00Z"})");
    EXPECT_EQ(converted.toJson().dump(), R"({"createdAt":1704067200000,"goal":10,"rest":-2})");
    EXPECT_EQ(behavior(R"({"createdAt": {"_seconds": 1}})").createdAt, std::nullopt);
}

TEST(ExerciseBehavior, ReadFromEmptyObjectHasNoDefaultsUnlikeOneBuiltInCode)
{
    const auto read = behavior("{}");
    EXPECT_FALSE(read.repRangeMetric);
    EXPECT_FALSE(read.intensityMetric);
    EXPECT_EQ(read.toJson().dump(), "{}");
    EXPECT_EQ(ExerciseBehavior().toJson().dump(), R"({"repRangeMetric":"Reps","intensityMetric":"RIR"})");
}

TEST(ExerciseBehavior, WrongTypesFailTheRead)
{
    for (const char *text : {R"({"goal": "10"})", R"({"repRange": 8})", R"({"isEmom": 1})", R"({"labels": [{"label": "x"}]})",
                             R"({"labels": [null]})", R"({"setSpecifics": [1]})", R"({"setSpecifics": [{"goal": "1"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(behavior(text), JsonTypeError);
    }
}

TEST(ExerciseBehavior, DeeplyNestedSetSpecificsFailTheRead)
{
    Json j = Json::object();
    for (int i = 0; i < 1000; ++i) {
        Json parent = Json::object();
        parent["setSpecifics"] = Json::array();
        parent["setSpecifics"].push_back(std::move(j));
        j = std::move(parent);
    }
    EXPECT_THROW(ExerciseBehavior::fromJson(j), JsonTypeError);
}

TEST(ExerciseBehavior, MinMaxRepRangeAndIntensity)
{
    using Bounds = ExerciseBehavior::Bounds;
    struct Case {
        const char *json;
        std::optional<Bounds> range;
        bool warned;
    };
    const Case cases[] = {
        {R"({"minRepRange": 6, "maxRepRange": 10, "repRange": "8-12"})", Bounds{6, 10}, false},
        {R"({"minRepRange": 6, "repRange": "8-12"})", Bounds{8, 12}, false},
        {R"({"minRepRange": 12, "maxRepRange": 6})", Bounds{12, 6}, false},
        {R"({"repRange": " 8 - 12 "})", Bounds{8, 12}, false},
        {R"({"repRange": "0x8-+12"})", Bounds{8, 12}, false},
        {R"({"repRange": "8"})", std::nullopt, false},
        {R"({"repRange": "8-10-12"})", std::nullopt, false},
        {R"({"repRange": "8–12"})", std::nullopt, false},
        {R"({"repRange": "many"})", std::nullopt, false},
        {R"({"minRepRange": 6})", std::nullopt, false},
        {R"({"repRange": "8-x"})", std::nullopt, true},
        {R"({"repRange": "-5"})", std::nullopt, true},
        {R"({"repRange": "8.5-10"})", std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        test::FakeModelServices services;
        EXPECT_EQ(behavior(c.json).getMinMaxRepRange(), c.range);
        EXPECT_EQ(services.warnings.size(), c.warned ? 1u : 0u);

        // The intensity follows the same rules over its own keys.
        const Json range = Json::parse(c.json);
        Json intensity = Json::object();
        for (const auto &[key, value] : range.items())
            intensity[key == "repRange" ? "intensity" : key == "minRepRange" ? "minIntensity" : "maxIntensity"] = value;
        EXPECT_EQ(ExerciseBehavior::fromJson(intensity).getMinMaxIntensity(), c.range);
    }
}

TEST(ExerciseBehavior, AverageIntensity)
{
    EXPECT_EQ(behavior(R"({"intensity": "2-3"})").getAverageIntensity(), 2.5);
    EXPECT_EQ(behavior(R"({"minIntensity": 1, "maxIntensity": 4, "intensity": "7-9"})").getAverageIntensity(), 2.5);
    EXPECT_EQ(behavior(R"({"intensity": "2"})").getAverageIntensity(), std::nullopt);
}

TEST(ExerciseBehavior, SetSpecificTests)
{
    struct Case {
        const char *specifics;
        bool any, repRange, rest, goals, intensity;
    };
    const Case cases[] = {
        {"[{}, {\"rest\": 90}]", true, false, true, false, false},
        {"[{\"repRangeMetric\": \"Sec.\"}]", false, true, false, false, false},
        {"[{\"intensity\": \"\"}]", true, false, false, false, false},
        {"[{\"intensityMetric\": \"RPE\"}]", false, false, false, false, true},
        {"[{\"useSecondsGoal\": true}]", false, false, false, true, false},
        {"[{\"useRepGoal\": false, \"setCount\": 2}]", true, false, false, false, false},
        {"[]", false, false, false, false, false},
        {"null", false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.specifics);
        const auto b = behavior((std::string(R"({"setSpecifics": )") + c.specifics + "}").c_str());
        EXPECT_EQ(b.hasSetSpecifics(), c.any);
        EXPECT_EQ(b.hasSetSpecificRepRange(), c.repRange);
        EXPECT_EQ(b.hasSetSpecificRest(), c.rest);
        EXPECT_EQ(b.hasSetSpecificGoals(), c.goals);
        EXPECT_EQ(b.hasSetSpecificIntensity(), c.intensity);
    }
}

TEST(ExerciseBehavior, JsonForAIHasFourteenKeysInOrder)
{
    EXPECT_EQ(behavior(R"({"goal": 10, "labels": [], "minRepRange": 1})").toJsonForAI().dump(),
              R"({"id":null,"name":null,"rest":null,"setCount":null,"repRange":null,"repRangeMetric":null,)"
              R"("intensity":null,"intensityMetric":null,"useSecondsGoal":null,"useRepGoal":null,"goal":10,)"
              R"("coachInstruction":null,"isEmom":null,"emomDuration":null})");
}

TEST(ExerciseTimings, JsonToIntNeverFails)
{
    struct Case {
        const char *json;
        std::optional<int64_t> value;
    };
    const Case cases[] = {{"45", 45},       {"45.9", 45},          {"-2.5", -2},          {R"("30")", 30},
                          {R"("30s")", {}}, {"true", {}},          {"null", {}},          {"[1]", {}},
                          {"1e300", {}},    {R"(" 0x1e ")", 30},   {R"({"a": 1})", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const Json value = Json::parse(c.json);
        EXPECT_EQ(ExerciseTimings::jsonToInt(&value), c.value);
    }
    const auto timings = ExerciseTimings::fromJson(Json::parse(R"({"rest": "90", "hold": null, "negatives": 3.7})"));
    EXPECT_EQ(timings.rest, 90);
    EXPECT_FALSE(timings.hold);
    EXPECT_EQ(timings.toJson(), Json::parse(R"({"negatives": 3, "rest": 90})"));
    const Json all = Json::parse(
        R"({"holdDown": 1, "positives": 2, "hold": 3, "negatives": 4, "rest": 5, "lastRest": 6, "bilateralRest": 7})");
    EXPECT_EQ(ExerciseTimings::fromJson(all).toJson().dump(), all.dump());
}

TEST(ExercisePrescription, ReadsAndWritesItsBehaviours)
{
    const auto p = ExercisePrescription::fromJson(Json::parse(
        R"({"id": "p", "name": "Base", "description": "d", "rest": 90.5, "behavior": {"goal": 8},
            "staticBehavior": {"goal": 30, "useSecondsGoal": true}})"));
    EXPECT_EQ(p.rest, 90);
    EXPECT_FALSE(p.dynamicBehavior);
    ASSERT_TRUE(p.behavior);
    EXPECT_EQ(p.behavior->goal, 8);
    EXPECT_EQ(p.toJson().dump(), R"({"id":"p","name":"Base","description":"d","rest":90,"behavior":{"goal":8},)"
                                 R"("staticBehavior":{"useSecondsGoal":true,"goal":30}})");
    EXPECT_THROW(ExercisePrescription::fromJson(Json::parse(R"({"behavior": []})")), JsonTypeError);
}
