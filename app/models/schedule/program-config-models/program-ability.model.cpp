#include "models/schedule/program-config-models/program-ability.model.h"

namespace movara {

namespace {

// "maxVolume" is computed, never stored: a stored one is dropped rather than carried.
constexpr std::string_view kOwnKeys[] = {
    "name", "description", "key", "options", "manuallyAddedExerciseOptionIds", "primaryMuscleGroups",
    "secondaryMuscleGroups", "primaryStretchedMuscleGroups", "secondaryStretchedMuscleGroups", "totalVolume",
    "weeklyVolume", "availableDays", "prescription", "minVolumePerDay", "maxVolumePerDay", "maxWeekFrequency",
    "selectedOptions", "multipleExerciseVolumeDistributionStrategy", "isManuelSelection", "isManualVolume",
    "isManualBehavior", "maxVolume", "extras"};

MultipleExerciseVolumeDistributionStrategy strategyFromJson(const Json &value, std::string_view key)
{
    if (value.is_null())
        throw JsonTypeError(std::string(key), "a value must be provided; supported values: "
                                                  + wireNames(kMultipleExerciseVolumeDistributionStrategyWire));
    const std::string wire = json::asString(value, key);
    if (const auto strategy = enumFromWire(kMultipleExerciseVolumeDistributionStrategyWire, wire))
        return *strategy;
    throw JsonTypeError(std::string(key), "unsupported value \"" + wire + "\"; supported values: "
                                              + wireNames(kMultipleExerciseVolumeDistributionStrategyWire));
}

} // namespace

ProgramAbility ProgramAbility::fromJson(const Json &j)
{
    ProgramAbility a;
    a.name = json::optString(j, "name");
    a.description = json::optString(j, "description");
    a.key = json::optString(j, "key");
    a.options = json::optList<ExercisePreset>(j, "options");
    a.manuallyAddedExerciseOptionIds = json::optStringList(j, "manuallyAddedExerciseOptionIds");
    a.primaryMuscleGroups = json::optStringList(j, "primaryMuscleGroups");
    a.secondaryMuscleGroups = json::optStringList(j, "secondaryMuscleGroups");
    a.primaryStretchedMuscleGroups = json::optStringList(j, "primaryStretchedMuscleGroups");
    a.secondaryStretchedMuscleGroups = json::optStringList(j, "secondaryStretchedMuscleGroups");
    a.totalVolume = json::optMapOf<double>(j, "totalVolume", json::asDouble);
    a.weeklyVolume = json::optMapOf<double>(j, "weeklyVolume", json::asDouble);
    a.availableDays = json::optMapOf<double>(j, "availableDays", json::asDouble);
    a.prescription = json::optMapOf<ExercisePrescription>(j, "prescription", [](const Json &value, std::string_view key) {
        return ExercisePrescription::fromJson(json::asObject(value, key));
    });
    a.minVolumePerDay = json::optMapOf<int64_t>(j, "minVolumePerDay", json::asInt);
    a.maxVolumePerDay = json::optMapOf<int64_t>(j, "maxVolumePerDay", json::asInt);
    a.maxWeekFrequency = json::optMapOf<int64_t>(j, "maxWeekFrequency", json::asInt);
    a.selectedOptions = json::optMapOf<std::vector<std::string>>(j, "selectedOptions", json::asStringList);
    a.multipleExerciseVolumeDistributionStrategy = json::optMapOf<MultipleExerciseVolumeDistributionStrategy>(
        j, "multipleExerciseVolumeDistributionStrategy", strategyFromJson);
    a.isManuelSelection = json::optMapOf<bool>(j, "isManuelSelection", json::asBool);
    a.isManualVolume = json::optBool(j, "isManualVolume");
    a.isManualBehavior = json::optBool(j, "isManualBehavior");
    a.extras = json::unknownEntries(j, kOwnKeys);
    return a;
}

Json ProgramAbility::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "key", key);
    json::putList(j, "options", options);
    json::put(j, "manuallyAddedExerciseOptionIds", manuallyAddedExerciseOptionIds);
    json::put(j, "primaryMuscleGroups", primaryMuscleGroups);
    json::put(j, "secondaryMuscleGroups", secondaryMuscleGroups);
    json::put(j, "primaryStretchedMuscleGroups", primaryStretchedMuscleGroups);
    json::put(j, "secondaryStretchedMuscleGroups", secondaryStretchedMuscleGroups);
    json::putMap(j, "totalVolume", totalVolume);
    json::putMap(j, "weeklyVolume", weeklyVolume);
    json::putMap(j, "availableDays", availableDays);
    json::putMapOf(j, "prescription", prescription, [](const ExercisePrescription &p) { return p.toJson(); });
    json::putMap(j, "minVolumePerDay", minVolumePerDay);
    json::putMap(j, "maxVolumePerDay", maxVolumePerDay);
    json::putMap(j, "maxWeekFrequency", maxWeekFrequency);
    json::putMap(j, "selectedOptions", selectedOptions);
    json::putMapOf(j, "multipleExerciseVolumeDistributionStrategy", multipleExerciseVolumeDistributionStrategy,
                   [](MultipleExerciseVolumeDistributionStrategy s) {
                       return Json(enumToWire(kMultipleExerciseVolumeDistributionStrategyWire, s));
                   });
    json::putMap(j, "isManuelSelection", isManuelSelection);
    json::put(j, "isManualVolume", isManualVolume);
    json::put(j, "isManualBehavior", isManualBehavior);
    json::putUnknownEntries(j, extras);
    return j;
}

double ProgramAbility::maxVolume(std::string_view phaseKey) const
{
    const auto options = forPhase(selectedOptions, phaseKey);
    const auto strategy = forPhase(multipleExerciseVolumeDistributionStrategy, phaseKey);
    const double count = strategy == MultipleExerciseVolumeDistributionStrategy::alternating ? 1.0
                                                                                              : options ? static_cast<double>(options->size())
                                                                                                        : 1.0;
    const double days = forPhase(availableDays, phaseKey).value_or(1.0);
    const auto perDay = forPhase(maxVolumePerDay, phaseKey).value_or(3);
    return days * static_cast<double>(perDay) * count;
}

} // namespace movara
