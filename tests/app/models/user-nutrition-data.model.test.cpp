#include "models/user-nutrition-data.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace movara;

namespace {

// Revised Harris-Benedict equations (Roza and Shizgal, 1984), kcal per day.
double harrisBenedictMen(double kg, double cm, double years)
{
    return 88.362 + 13.397 * kg + 4.799 * cm - 5.677 * years;
}

double harrisBenedictWomen(double kg, double cm, double years)
{
    return 447.593 + 9.247 * kg + 3.098 * cm - 4.330 * years;
}

Json bodyData(Json meta, Json nutrition = Json::object(), Json schedule = Json::object())
{
    Json q = {{"meta", std::move(meta)}, {"nutrition", std::move(nutrition)}};
    if (!schedule.empty())
        q["schedule"] = std::move(schedule);
    return q;
}

} // namespace

TEST(UserNutritionData, WorkedExampleOfAModerateMaleCuttingIntensely)
{
    const auto data = UserNutritionData::fromQuestionnaire(
        bodyData({{"weight", "80"}, {"height", "180"}, {"age", "30"}, {"gender", 0}},
                 {{"goal", 0}, {"dietIntensity", 1}, {"activity", 2}}, {{"frequency", 3}}));

    EXPECT_NEAR(*data.calculateBMR(), 1853.632, 1e-9);
    ASSERT_TRUE(data.maintenanceCalories);
    EXPECT_NEAR(*data.maintenanceCalories, 1853.632 * 1.52, 1e-9);
    EXPECT_NEAR(*data.maintenanceCalories, 2817.52, 0.01);
    EXPECT_NEAR(*data.calorieGoal, 2317.52, 0.01);
    EXPECT_DOUBLE_EQ(*data.dailyProteinIntake, 128.0);
    EXPECT_DOUBLE_EQ(*data.dailyFatIntake, 80.0);
    EXPECT_NEAR(*data.dailyCarbsIntake, 271.38, 0.01);
    EXPECT_NEAR(*data.calculateDailyWeightLoss(), 0.0649, 1e-4);
    EXPECT_NEAR(*data.calculateDailyWeightLoss() * 7, 0.45, 0.005);
    EXPECT_NEAR(*calculateBMI(180, std::nullopt, false, false, 80), 24.69, 0.005);
}

TEST(UserNutritionData, BasalRateFollowsTheRevisedHarrisBenedictEquations)
{
    struct Case {
        const char *name;
        Json gender;
        double kg, cm, years;
        bool male;
    };
    const Case cases[] = {
        {"man", 0, 95, 190, 50, true},
        {"woman", 1, 60, 165, 25, false},
        {"gender null counts as female", nullptr, 72, 170, 41, false},
        {"other gender value counts as female", 2, 55, 158, 67, false},
        {"young man", 0, 68, 175, 18, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = UserNutritionData::fromQuestionnaire(
            bodyData({{"weight", std::to_string(int(c.kg))}, {"height", std::to_string(int(c.cm))},
                      {"age", std::to_string(int(c.years))}, {"gender", c.gender}}));
        const double expected = c.male ? harrisBenedictMen(c.kg, c.cm, c.years)
                                       : harrisBenedictWomen(c.kg, c.cm, c.years);
        EXPECT_NEAR(*data.calculateBMR(), expected, 1e-9);
    }
}

TEST(UserNutritionData, ActivityMultiplierCombinesEverydayActivityAndTraining)
{
    struct Case {
        const char *name;
        Json nutrition;
        Json schedule;
        Json philosophy;
        double multiplier;
    };
    const Case cases[] = {
        {"lowest: very light, once a week", {{"activity", 0}}, {{"frequency", 0}}, nullptr, 1.17},
        {"highest: heavy, six times", {{"activity", 3}}, {{"frequency", 5}}, nullptr, (1.5 + 1.0) / 3 * 0.7 + 1.1},
        {"no answers: activity 0, three times a week", Json::object(), nullptr, nullptr, 0.6 / 3 * 0.7 + 1.1},
        {"optimal schedule without philosophy takes 0.6", {{"activity", 1}}, {{"chooseOptimal", 1}, {"frequency", 0}},
         nullptr, (0.5 + 0.6) / 3 * 0.7 + 1.1},
        {"optimal schedule, most time efficient", {{"activity", 1}}, {{"chooseOptimal", 1}}, {{"timeEfficiency", 0}},
         (0.5 + 0.4) / 3 * 0.7 + 1.1},
        {"optimal schedule, least time efficient", {{"activity", 1}}, {{"chooseOptimal", 1}}, {{"timeEfficiency", 2}},
         (0.5 + 0.8) / 3 * 0.7 + 1.1},
        {"chooseOptimal 0 uses the frequency", {{"activity", 2}}, {{"chooseOptimal", 0}, {"frequency", 1}}, nullptr,
         (1.0 + 0.44) / 3 * 0.7 + 1.1},
        {"frequency outside the options falls back to three times", {{"activity", 2}}, {{"frequency", 9}}, nullptr,
         (1.0 + 0.6) / 3 * 0.7 + 1.1},
        {"time efficiency outside the options falls back to 0.6", {{"activity", 2}}, {{"chooseOptimal", 1}},
         {{"timeEfficiency", -1}}, (1.0 + 0.6) / 3 * 0.7 + 1.1},
        {"activity of another kind counts as missing", {{"activity", "heavy"}}, {{"frequency", 2}}, nullptr,
         0.6 / 3 * 0.7 + 1.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json q = bodyData({{"weight", "70"}, {"height", "170"}, {"age", "40"}, {"gender", 1}}, c.nutrition);
        if (!c.schedule.is_null())
            q["schedule"] = c.schedule;
        if (!c.philosophy.is_null())
            q["philosophy"] = c.philosophy;
        const auto data = UserNutritionData::fromQuestionnaire(q);
        EXPECT_NEAR(*data.maintenanceCalories, harrisBenedictWomen(70, 170, 40) * c.multiplier, 1e-6);
    }
}

TEST(UserNutritionData, CalorieGoalAndDietGoalNameFollowDirectionAndIntensity)
{
    struct Case {
        Json goal;
        Json intensity;
        double difference;
        std::optional<std::string_view> key;
    };
    const Case cases[] = {
        {0, 0, -250, "program.nutritionIntensity.mildWeightLoss"},
        {0, 1, -500, "program.nutritionIntensity.intenseWeightLoss"},
        {0, nullptr, -250, std::nullopt}, // a missing intensity is mild for the goal but has no name
        {0, 3, 1, std::nullopt},
        {1, 0, 1, "program.nutritionDirections.maintenance"},
        {1, 1, 1, "program.nutritionDirections.maintenance"},
        {2, 0, 300, "program.nutritionIntensity.mildWeightGain"},
        {2, 1, 600, "program.nutritionIntensity.intenseWeightGain"},
        {2, nullptr, 300, std::nullopt},
        {nullptr, 1, 1, "program.nutritionDirections.maintenance"},
        {7, 0, 1, "program.nutritionDirections.unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.goal.dump() + "/" + c.intensity.dump());
        const auto data = UserNutritionData::fromQuestionnaire(bodyData(
            {{"weight", "70"}, {"height", "175"}, {"age", "35"}, {"gender", 0}},
            {{"goal", c.goal}, {"dietIntensity", c.intensity}}));
        EXPECT_NEAR(*data.calorieGoal - *data.maintenanceCalories, c.difference, 1e-9);
        EXPECT_EQ(data.dietGoalTextKey(), c.key);
        if (c.goal == 0) {
            EXPECT_NEAR(*data.calculateDailyWeightLoss(), std::abs(c.difference) / 7700, 1e-12);
        } else {
            EXPECT_EQ(data.calculateDailyWeightLoss(), std::nullopt);
        }
    }
}

TEST(UserNutritionData, BodyDataIsReadFromItsTextFormAndMalformedValuesCountAsMissing)
{
    const auto pounds = UserNutritionData::fromQuestionnaire(bodyData(
        {{"weight", "176"}, {"useLBs", "true"}, {"height", "5"}, {"heightInch", 11}, {"useInch", true},
         {"age", 30}}));
    EXPECT_EQ(pounds.weight(), 79); // 176 / 2.20462 = 79.83
    EXPECT_EQ(pounds.height(), 180); // 152.4 + 27.94 = 180.34

    const auto wholeFeet = UserNutritionData::fromQuestionnaire(bodyData({{"height", "6"}, {"useInch", "true"}}));
    EXPECT_EQ(wholeFeet.height(), 182); // 6 × 30.48 = 182.88; not 6 cm

    struct Case {
        const char *name;
        Json meta;
    };
    const Case malformed[] = {
        {"real weight text", {{"weight", "72.5"}, {"height", "180"}, {"age", "30"}}},
        {"real weight number", {{"weight", 72.5}, {"height", "180"}, {"age", "30"}}},
        {"height is no number", {{"weight", "72"}, {"height", "tall"}, {"age", "30"}}},
        {"age missing", {{"weight", "72"}, {"height", "180"}}},
        {"age null", {{"weight", "72"}, {"height", "180"}, {"age", nullptr}}},
        {"meta is no object", "72 kg"},
    };
    for (const Case &c : malformed) {
        SCOPED_TRACE(c.name);
        const auto data = UserNutritionData::fromQuestionnaire({{"meta", c.meta}, {"nutrition", {{"goal", 2}, {"dietIntensity", 0}}}});
        EXPECT_EQ(data.calculateBMR(), std::nullopt);
        EXPECT_EQ(data.maintenanceCalories, std::nullopt);
        EXPECT_EQ(data.calorieGoal, std::nullopt);
        EXPECT_EQ(data.dietGoalTextKey(), "program.nutritionIntensity.mildWeightGain");
    }

    // The unit flags are case-sensitive.
    const auto capitalised = UserNutritionData::fromQuestionnaire(bodyData({{"weight", "80"}, {"useLBs", "True"}}));
    EXPECT_FALSE(capitalised.useLbs());
    EXPECT_EQ(capitalised.weight(), 80);
}

TEST(UserNutritionData, WithoutBodyDataThereIsNoPlanButTheGoalIsNamed)
{
    test::FakeModelServices services;
    services.texts = {{"program.nutritionIntensity.intenseWeightLoss", "Intense Weight Loss"}};
    const auto data = UserNutritionData::fromQuestionnaire({{"nutrition", {{"goal", 0}, {"dietIntensity", 1}}}});
    EXPECT_EQ(data.maintenanceCalories, std::nullopt);
    EXPECT_EQ(data.calorieGoal, std::nullopt);
    EXPECT_EQ(data.dailyProteinIntake, std::nullopt);
    EXPECT_EQ(data.dailyCarbsIntake, std::nullopt);
    EXPECT_EQ(data.calculateDailyWeightLoss(), std::nullopt);
    EXPECT_EQ(data.dietGoalTextKey(), "program.nutritionIntensity.intenseWeightLoss");
    EXPECT_EQ(data.dietGoalToString(), "Intense Weight Loss");
    // Weight loss without an intensity has no name of its own.
    EXPECT_EQ(UserNutritionData::fromQuestionnaire({{"nutrition", {{"goal", 0}}}}).dietGoalToString(), "?");
}

TEST(UserNutritionData, RecalculateKeepsWhatLostItsInputsAndMovesTheGoal)
{
    const Json meta = {{"weight", "80"}, {"height", "180"}, {"age", "30"}, {"gender", 0}};
    auto data = UserNutritionData::fromQuestionnaire(bodyData(meta, {{"goal", 1}}));
    const double maintenance = *data.maintenanceCalories;
    EXPECT_DOUBLE_EQ(*data.calorieGoal, maintenance + 1);

    Json withoutWeight = meta;
    withoutWeight.erase("weight");
    data.recalculate(bodyData(withoutWeight, {{"goal", 2}, {"dietIntensity", 1}}));
    EXPECT_DOUBLE_EQ(*data.maintenanceCalories, maintenance);
    EXPECT_DOUBLE_EQ(*data.calorieGoal, maintenance + 600);
    EXPECT_DOUBLE_EQ(*data.dailyProteinIntake, 128.0);
    EXPECT_DOUBLE_EQ(*data.dailyFatIntake, 80.0);
    // Carbohydrates need the weight as well, so they keep the keep-weight value.
    EXPECT_DOUBLE_EQ(*data.dailyCarbsIntake, (maintenance + 1 - 4 * 128.0 - 9 * 80.0) / 4);
}

TEST(UserNutritionData, ALowGoalGivesNegativeCarbohydrates)
{
    const auto data = UserNutritionData::fromQuestionnaire(bodyData(
        {{"weight", "250"}, {"height", "150"}, {"age", "90"}, {"gender", 1}}, {{"goal", 0}, {"dietIntensity", 1}}));
    const double goal = *data.calorieGoal;
    EXPECT_LT(goal, 4 * 400.0 + 9 * 250.0);
    EXPECT_DOUBLE_EQ(*data.dailyCarbsIntake, (goal - 4 * 400.0 - 9 * 250.0) / 4);
}

TEST(CalculateBMI, MatchesTheWorldHealthOrganisationBands)
{
    // Adult bands: below 18.5 underweight, below 25 normal, below 30 pre-obesity, below 35 obesity class I,
    // below 40 class II, from 40 class III.
    const auto band = [](double bmi) {
        if (bmi < 18.5)
            return "underweight";
        if (bmi < 25.0)
            return "normal";
        if (bmi < 30.0)
            return "pre-obesity";
        if (bmi < 35.0)
            return "obesity I";
        if (bmi < 40.0)
            return "obesity II";
        return "obesity III";
    };
    struct Case {
        int heightCm;
        double kg;
        const char *band;
    };
    const Case cases[] = {
        {180, 59.9, "underweight"}, {180, 60.0, "normal"},   {180, 80.9, "normal"},
        {180, 81.1, "pre-obesity"}, {165, 81.6, "pre-obesity"}, {165, 81.8, "obesity I"},
        {170, 101.5, "obesity II"}, {160, 102.5, "obesity III"}, {200, 139.6, "obesity I"}, {200, 140.0, "obesity II"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.heightCm) + " cm, " + std::to_string(c.kg) + " kg");
        const double metres = c.heightCm / 100.0;
        const double expected = c.kg / (metres * metres);
        const auto bmi = calculateBMI(c.heightCm, std::nullopt, false, false, c.kg);
        ASSERT_TRUE(bmi);
        EXPECT_NEAR(*bmi, expected, 1e-9);
        EXPECT_STREQ(band(*bmi), c.band);
    }
}

TEST(CalculateBMI, ConvertsImperialUnitsAndRefusesMissingValues)
{
    // 176 lb is 79.83 kg, not truncated; 5 ft 11 in is 180 cm, truncated.
    EXPECT_NEAR(*calculateBMI(5, 11, true, true, 176), (176 / 2.20462) / (1.8 * 1.8), 1e-9);
    EXPECT_NEAR(*calculateBMI(6, std::nullopt, true, false, 80), 80 / (1.82 * 1.82), 1e-9);
    EXPECT_EQ(calculateBMI(std::nullopt, 0, false, false, 80), std::nullopt);
    EXPECT_EQ(calculateBMI(180, 0, false, false, std::nullopt), std::nullopt);
    EXPECT_EQ(calculateBMI(0, std::nullopt, false, false, 80), std::nullopt);
}
