#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movara {

/// The daily nutrition plan computed from the body data and goals of a questionnaire: maintenance calories,
/// a calorie goal, the grams of protein, fat and carbohydrates, and the expected daily weight change.
class UserNutritionData {
public:
    /// Holds its own copy of the questionnaire, so a plan never outlives the map it reads.
    Json questionnaire = Json::object();
    /// Kilocalories per day.
    std::optional<double> maintenanceCalories;
    std::optional<double> calorieGoal;
    /// Grams per day.
    std::optional<double> dailyProteinIntake;
    std::optional<double> dailyFatIntake;
    std::optional<double> dailyCarbsIntake;

    static UserNutritionData fromQuestionnaire(Json questionnaire);
    /// Replaces the questionnaire and computes again; a value whose inputs are now missing keeps what it held.
    void recalculate(Json questionnaire);

    // The questionnaire values, read defensively: a malformed value counts as missing.
    std::optional<int64_t> weightKgLbs() const;
    bool useLbs() const;
    /// Whole kilograms.
    std::optional<int64_t> weight() const;
    std::optional<int64_t> heightCmFeet() const;
    bool useFeet() const;
    std::optional<int64_t> heightInch() const;
    /// Whole centimetres.
    std::optional<int64_t> height() const;
    std::optional<int64_t> age() const;
    /// 0 male; anything else, none included, female.
    std::optional<int64_t> gender() const;
    /// 0 lose weight, 1 keep weight, 2 gain weight.
    std::optional<int64_t> weightDirection() const;
    /// 0 mild, 1 intense.
    std::optional<int64_t> dietIntensity() const;
    /// Everyday activity: 0 very light, 1 light, 2 moderate, 3 heavy.
    std::optional<int64_t> activityLevel() const;

    /// Basal metabolic rate in kilocalories per day (revised Harris-Benedict); none without weight, age
    /// and height.
    std::optional<double> calculateBMR() const;
    void calculateMaintenanceCalories();
    void calculateCalorieGoal();
    void calculateMacros();
    void calculateDailyProteinIntake();
    void calculateDailyFatIntake();
    void calculateDailyCarbsIntake();
    /// Kilograms per day lost on a weight-loss goal; none for any other goal.
    std::optional<double> calculateDailyWeightLoss() const;

    /// The dotted text key of the diet goal's name, or none where the name is the bare "?".
    std::optional<std::string_view> dietGoalTextKey() const;
    /// The diet goal's name in the app language.
    std::string dietGoalToString() const;

private:
    double activityMultiplier() const;
    double maintenanceDifference() const;
};

/// The body-mass index in kg/m²; none without weight or height. Pounds are converted exactly, while feet
/// and inches give whole centimetres.
std::optional<double> calculateBMI(std::optional<int64_t> height, std::optional<int64_t> inches, bool useFeet,
                                   bool useLbs, std::optional<double> weight);

} // namespace movara
