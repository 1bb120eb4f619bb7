#include "models/user-nutrition-data.model.h"

#include "models/services/model-services.h"
#include "models/whole-number.h"

#include <cmath>

namespace movara {

namespace {

constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kCentimetresPerFoot = 30.48;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kKilocaloriesPerKilogram = 7700.0;

/// The value under questionnaire[object][key]; none when either level is missing, null or not an object.
const Json *answer(const Json &questionnaire, const char *object, const char *key)
{
    if (!questionnaire.is_object())
        return nullptr;
    auto group = questionnaire.find(object);
    if (group == questionnaire.end() || !group->is_object())
        return nullptr;
    auto value = group->find(key);
    if (value == group->end() || value->is_null())
        return nullptr;
    return &*value;
}

/// The question pages store body data as text or as numbers; both are read through their text form, so
/// "72.5" and 72.5 alike count as missing.
std::string textForm(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<int64_t> integerFromText(const Json *value)
{
    return value ? parseWholeNumber(textForm(*value)) : std::nullopt;
}

bool flagFromText(const Json *value)
{
    return value && textForm(*value) == "true";
}

/// The choices the question pages write as integers. Any number is taken by its integer part; another kind
/// of value counts as missing rather than stopping the calculation.
std::optional<int64_t> storedChoice(const Json *value)
{
    if (!value || !value->is_number())
        return std::nullopt;
    return json::asInt(*value, "choice");
}

/// Feet and inches in whole centimetres. Feet without an inches answer mean whole feet; taking the bare feet
/// as centimetres would make the user five centimetres tall.
int64_t wholeCentimetres(int64_t feet, std::optional<int64_t> inches)
{
    return static_cast<int64_t>(std::trunc(static_cast<double>(feet) * kCentimetresPerFoot
                                           + static_cast<double>(inches.value_or(0)) * kCentimetresPerInch));
}

/// Share of planned training in the activity multiplier. Values outside the offered options fall back to the
/// option a questionnaire without that answer gets.
double workoutMultiplier(const Json &questionnaire)
{
    const Json *chooseOptimal = answer(questionnaire, "schedule", "chooseOptimal");
    if (chooseOptimal && chooseOptimal->is_number() && chooseOptimal->get<double>() == 1.0) {
        static constexpr double kByTimeEfficiency[] = {0.4, 0.6, 0.8};
        const int64_t efficiency = storedChoice(answer(questionnaire, "philosophy", "timeEfficiency")).value_or(1);
        return efficiency >= 0 && efficiency < 3 ? kByTimeEfficiency[efficiency] : kByTimeEfficiency[1];
    }
    // Index of the weekly frequency option "1x" to "6x".
    static constexpr double kByFrequency[] = {0.3, 0.44, 0.6, 0.8, 1.0, 1.0};
    const int64_t frequency = storedChoice(answer(questionnaire, "schedule", "frequency")).value_or(2);
    return frequency >= 0 && frequency < 6 ? kByFrequency[frequency] : kByFrequency[2];
}

} // namespace

UserNutritionData UserNutritionData::fromQuestionnaire(Json questionnaire)
{
    UserNutritionData data;
    data.recalculate(std::move(questionnaire));
    return data;
}

void UserNutritionData::recalculate(Json questionnaire)
{
    this->questionnaire = std::move(questionnaire);
    calculateMaintenanceCalories();
    calculateCalorieGoal();
}

std::optional<int64_t> UserNutritionData::weightKgLbs() const
{
    return integerFromText(answer(questionnaire, "meta", "weight"));
}

bool UserNutritionData::useLbs() const
{
    return flagFromText(answer(questionnaire, "meta", "useLBs"));
}

std::optional<int64_t> UserNutritionData::weight() const
{
    const auto value = weightKgLbs();
    if (!value || !useLbs())
        return value;
    return static_cast<int64_t>(std::trunc(static_cast<double>(*value) / kPoundsPerKilogram));
}

std::optional<int64_t> UserNutritionData::heightCmFeet() const
{
    return integerFromText(answer(questionnaire, "meta", "height"));
}

bool UserNutritionData::useFeet() const
{
    return flagFromText(answer(questionnaire, "meta", "useInch"));
}

std::optional<int64_t> UserNutritionData::heightInch() const
{
    return integerFromText(answer(questionnaire, "meta", "heightInch"));
}

std::optional<int64_t> UserNutritionData::height() const
{
    const auto value = heightCmFeet();
    if (!value || !useFeet())
        return value;
    return wholeCentimetres(*value, heightInch());
}

std::optional<int64_t> UserNutritionData::age() const
{
    return integerFromText(answer(questionnaire, "meta", "age"));
}

std::optional<int64_t> UserNutritionData::gender() const
{
    return storedChoice(answer(questionnaire, "meta", "gender"));
}

std::optional<int64_t> UserNutritionData::weightDirection() const
{
    return storedChoice(answer(questionnaire, "nutrition", "goal"));
}

std::optional<int64_t> UserNutritionData::dietIntensity() const
{
    return storedChoice(answer(questionnaire, "nutrition", "dietIntensity"));
}

std::optional<int64_t> UserNutritionData::activityLevel() const
{
    return storedChoice(answer(questionnaire, "nutrition", "activity"));
}

std::optional<double> UserNutritionData::calculateBMR() const
{
    const auto w = weight();
    const auto a = age();
    const auto h = height();
    if (!w || !a || !h)
        return std::nullopt;
    const double kg = static_cast<double>(*w);
    const double years = static_cast<double>(*a);
    const double cm = static_cast<double>(*h);
    if (gender() == 0)
        return kg * 13.397 + 88.362 + cm * 4.799 - years * 5.677;
    return kg * 9.247 + 447.593 + cm * 3.098 - years * 4.33;
}

double UserNutritionData::activityMultiplier() const
{
    const double activity = static_cast<double>(activityLevel().value_or(0));
    return ((activity / 4.0) * 2.0 + workoutMultiplier(questionnaire)) / 3.0 * 0.7 + 1.1;
}

void UserNutritionData::calculateMaintenanceCalories()
{
    if (const auto bmr = calculateBMR())
        maintenanceCalories = *bmr * activityMultiplier();
}

double UserNutritionData::maintenanceDifference() const
{
    const int64_t intensity = dietIntensity().value_or(0);
    const auto direction = weightDirection();
    // Keeping the weight, and every combination without a plan, adds 1 kcal rather than 0.
    if (direction == 0 && (intensity == 0 || intensity == 1))
        return intensity == 0 ? -250.0 : -500.0;
    if (direction == 2 && (intensity == 0 || intensity == 1))
        return intensity == 0 ? 300.0 : 600.0;
    return 1.0;
}

void UserNutritionData::calculateCalorieGoal()
{
    if (!maintenanceCalories)
        calculateMaintenanceCalories();
    if (!maintenanceCalories)
        return;
    calorieGoal = *maintenanceCalories + maintenanceDifference();
    calculateMacros();
}

void UserNutritionData::calculateMacros()
{
    calculateDailyProteinIntake();
    calculateDailyFatIntake();
    calculateDailyCarbsIntake();
}

void UserNutritionData::calculateDailyProteinIntake()
{
    if (const auto w = weight())
        dailyProteinIntake = static_cast<double>(*w) * 1.6;
}

void UserNutritionData::calculateDailyFatIntake()
{
    if (const auto w = weight())
        dailyFatIntake = static_cast<double>(*w) * 1.0;
}

void UserNutritionData::calculateDailyCarbsIntake()
{
    if (!weight() || !calorieGoal || !dailyProteinIntake || !dailyFatIntake)
        return;
    // 4 kcal per gram of protein and of carbohydrate, 9 per gram of fat; a low goal may go negative.
    dailyCarbsIntake = (*calorieGoal - 4.0 * *dailyProteinIntake - 9.0 * *dailyFatIntake) / 4.0;
}

std::optional<double> UserNutritionData::calculateDailyWeightLoss() const
{
    if (weightDirection() != 0 || !maintenanceCalories || !calorieGoal)
        return std::nullopt;
    return std::abs(*maintenanceCalories - *calorieGoal) / kKilocaloriesPerKilogram;
}

std::optional<std::string_view> UserNutritionData::dietGoalTextKey() const
{
    const auto intensity = dietIntensity();
    switch (weightDirection().value_or(1)) {
    case 1:
        return "program.nutritionDirections.maintenance";
    case 0:
        if (intensity == 0)
            return "program.nutritionIntensity.mildWeightLoss";
        if (intensity == 1)
            return "program.nutritionIntensity.intenseWeightLoss";
        return std::nullopt;
    case 2:
        if (intensity == 0)
            return "program.nutritionIntensity.mildWeightGain";
        if (intensity == 1)
            return "program.nutritionIntensity.intenseWeightGain";
        return std::nullopt;
    default:
        return "program.nutritionDirections.unknown";
    }
}

std::string UserNutritionData::dietGoalToString() const
{
    const auto key = dietGoalTextKey();
    return key ? services::text(*key) : "?";
}

std::optional<double> calculateBMI(std::optional<int64_t> height, std::optional<int64_t> inches, bool useFeet,
                                   bool useLbs, std::optional<double> weight)
{
    if (!weight || !height)
        return std::nullopt;
    const double kilograms = useLbs ? *weight / kPoundsPerKilogram : *weight;
    const double centimetres = static_cast<double>(useFeet ? wholeCentimetres(*height, inches) : *height);
    // A height of zero or less is no answer; dividing by it would show an infinite index.
    if (centimetres <= 0.0)
        return std::nullopt;
    const double metres = centimetres / 100.0;
    return kilograms / (metres * metres);
}

} // namespace movara
