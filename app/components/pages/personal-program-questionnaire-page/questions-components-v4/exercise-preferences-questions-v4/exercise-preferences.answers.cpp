#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"

#include "utils/questionnaire/questionnaire-utils.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace movara::exercise_preferences_v4 {

namespace {

constexpr const char *kSection = "exercisePreferences";

/// The equipment tests may rewrite an older bare list in the map they are given; they get a copy of the
/// equipment alone, so that reading stays free of writes and does not copy the whole map.
Json equipmentOnly(const Json &answers)
{
    Json probe = Json::object();
    if (answers.is_object())
        if (const auto equipment = answers.find("equipment"); equipment != answers.end())
            probe["equipment"] = *equipment;
    return probe;
}

Json &section(Json &answers)
{
    if (!answers.is_object())
        answers = Json::object();
    Json &found = answers[kSection];
    if (!found.is_object())
        found = Json::object();
    return found;
}

/// A whole number as stored (a JSON round trip may give a real); -1 for any other value, which no button
/// shows.
std::optional<int64_t> storedNumber(const Json *value)
{
    if (!value)
        return std::nullopt;
    const double number = value->is_number() ? value->get<double>() : 0.5;
    return number == std::trunc(number) && std::abs(number) < 1e15 ? static_cast<int64_t>(number) : -1;
}

bool contains(const std::vector<std::string> &values, const std::string &value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// Steps 3 and 4 of the defaults for one key: drop a value no longer allowed, store the only one allowed.
void settleChoice(Json &answers, const char *key, const std::vector<std::string> &applicable)
{
    const Json *stored = preference(answers, key);
    if (stored && !(stored->is_string() && contains(applicable, stored->get<std::string>()))) {
        section(answers)[key] = nullptr;
        stored = nullptr;
    }
    if (!stored && applicable.size() == 1)
        section(answers)[key] = applicable.front();
}

} // namespace

const Json *preference(const Json &answers, const char *key)
{
    if (!answers.is_object())
        return nullptr;
    const auto found = answers.find(kSection);
    if (found == answers.end() || !found->is_object())
        return nullptr;
    const auto value = found->find(key);
    return value == found->end() || value->is_null() ? nullptr : &*value;
}

std::vector<std::string> applicableHorizontalPushValues(const Json &answers)
{
    Json probe = equipmentOnly(answers);
    std::vector<std::string> values;
    if (questionnaire::hasBarbellAndFlatBench(probe))
        values.emplace_back("benchPress");
    if (questionnaire::hasDumbbellOrKettlebellAndFlatBench(probe))
        values.emplace_back("dumbellBenchPress");
    values.emplace_back("pushUps");
    return values;
}

std::vector<std::string> applicableVerticalPullValues(const Json &answers)
{
    Json probe = equipmentOnly(answers);
    std::vector<std::string> values;
    if (questionnaire::hasTopCableOrLatPulldown(probe))
        values.emplace_back("cablePulldowns");
    if (questionnaire::hasPullUpBarOrRings(probe))
        values.emplace_back("pullUps");
    return values;
}

bool asksCompoundMovementExperience(const Json &answers)
{
    Json probe = equipmentOnly(answers);
    return questionnaire::hasBarbell(probe);
}

void applyExercisePreferenceDefaults(Json &answers)
{
    section(answers);
    if (!asksCompoundMovementExperience(answers))
        section(answers)["compoundMovementExperience"] = nullptr;
    settleChoice(answers, "horizontalPushAbility", applicableHorizontalPushValues(answers));
    settleChoice(answers, "verticalPullPreference", applicableVerticalPullValues(answers));
}

bool exercisePreferencesAnswered(const Json &answers)
{
    return (!asksCompoundMovementExperience(answers) || preference(answers, "compoundMovementExperience")) &&
           preference(answers, "horizontalPushAbility") &&
           (applicableVerticalPullValues(answers).empty() || preference(answers, "verticalPullPreference"));
}

void storeExercisePreference(Json &answers, const std::string &key, Json value)
{
    section(answers)[key] = std::move(value);
}

const std::array<ReadinessExercise, 3> &readinessExercises()
{
    static const std::array<ReadinessExercise, 3> exercises = {{
        {"canDoPullUps", "pullUps", "canDoPullUps", "howManyPullUps", "notePullUps",
         "/0fcbf306-f812-469e-a6a1-e857886419c1/preview.webp"},
        {"canDoDips", "dips", "canDoDips", "howManyDips", "noteDips", "/64fce28d-f42b-45e8-a434-df146f8f0d0c/preview.webp"},
        {"canDoPushups", "pushups", "canDoPushUps", "howManyPushUps", "notePushUps",
         "/34c9b925-c423-4cd6-9882-4897953f85c5/preview.webp"},
    }};
    return exercises;
}

std::optional<int64_t> gateValue(const Json &answers, const ReadinessExercise &exercise)
{
    if (const Json *gate = preference(answers, exercise.gateKey))
        return storedNumber(gate);
    const std::optional<int64_t> count = countValue(answers, exercise);
    if (count && *count >= 1)
        return 0;
    return std::nullopt;
}

std::optional<int64_t> countValue(const Json &answers, const ReadinessExercise &exercise)
{
    return storedNumber(preference(answers, exercise.countKey));
}

bool readinessAnswered(const Json &answers, const ReadinessExercise &exercise)
{
    const std::optional<int64_t> gate = gateValue(answers, exercise);
    if (!gate)
        return false;
    if (*gate == 1 || *gate == 2)
        return true;
    if (*gate != 0)
        return false;
    const std::optional<int64_t> count = countValue(answers, exercise);
    return count && *count >= 1 && *count <= 4;
}

bool exerciseReadinessAnswered(const Json &answers)
{
    const auto &exercises = readinessExercises();
    return std::all_of(exercises.begin(), exercises.end(),
                       [&answers](const ReadinessExercise &exercise) { return readinessAnswered(answers, exercise); }) &&
           (questionnaire::hasWeightsAvailable(answers) || preference(answers, "canStepUp"));
}

void answerReadinessGate(Json &answers, const ReadinessExercise &exercise, int index)
{
    Json &preferences = section(answers);
    preferences[exercise.gateKey] = index;
    if (index == 1 || index == 2) {
        preferences[exercise.countKey] = 0;
    } else if (index == 0) {
        const std::optional<int64_t> count = countValue(answers, exercise);
        if (count && *count == 0)
            section(answers)[exercise.countKey] = nullptr;
    }
}

void answerReadinessCount(Json &answers, const ReadinessExercise &exercise, int index)
{
    section(answers)[exercise.countKey] = index + 1;
}

namespace {

constexpr const char *kWeightsKeys[] = {"lowerEquipmentPreference", "accessoryEquipmentPreference"};

bool holdsWeights(const Json &answers, const char *key)
{
    const Json *stored = preference(answers, key);
    return stored && stored->is_string() && stored->get<std::string>() == "weights";
}

} // namespace

bool prefersWeightsWithoutWeights(const Json &answers)
{
    return !questionnaire::hasWeightsAvailable(answers) &&
           std::any_of(std::begin(kWeightsKeys), std::end(kWeightsKeys),
                       [&answers](const char *key) { return holdsWeights(answers, key); });
}

void rewriteWeightsToBodyweight(Json &answers)
{
    if (questionnaire::hasWeightsAvailable(answers))
        return;
    for (const char *key : kWeightsKeys)
        if (holdsWeights(answers, key))
            section(answers)[key] = "bodyweight";
}

bool weightedExercisePreferencesAnswered(const Json &answers)
{
    const Json *lower = preference(answers, "lowerEquipmentPreference");
    if (!lower)
        return false;
    if (lower->is_string() && lower->get<std::string>() == "weights")
        return preference(answers, "compoundMovementExperience") != nullptr;
    return preference(answers, "canStepUp") != nullptr;
}

} // namespace movara::exercise_preferences_v4
