#include "models/schedule/ability-config.model.h"

#include <string_view>

namespace movara {

namespace {

// "ratio" and "userRatio" are older keys that nothing reads any more; they are dropped, not carried.
constexpr std::string_view kOwnKeys[] = {
    "key", "name", "description", "calculatedUserRatio", "selectedOptions", "options", "totalVolume",
    "availableDays", "minVolumePerDay", "calculatedTotalVolume", "prescription", "presetSpecificPrescriptions",
    "volumeMultiplier", "weeklyVolume", "maxVolumePerDay", "maxWeekFrequency", "minWeekFrequency",
    "primaryMuscleGroups", "secondaryMuscleGroups", "primaryStretchedMuscleGroups", "secondaryStretchedMuscleGroups",
    "isManuelSelection", "isManualVolume", "isManualBehavior", "isManualRatio", "excludeReason",
    "overriddenExcludeReason", "includeDespiteExclusion", "multipleExerciseVolumeDistributionStrategy",
    "exerciseBehavior", "dedicatedTime", "dedicatedVolume", "minVolume", "maxTime", "minTime", "normalizedRatio",
    "maxVolumeSchedule", "minVolumeSchedule", "ratio", "userRatio", "extras"};

ExercisePrescription prescriptionFromJson(const Json &value, std::string_view key)
{
    return ExercisePrescription::fromJson(json::asObject(value, key));
}

} // namespace

AbilityConfig AbilityConfig::fromJson(const Json &j)
{
    AbilityConfig a;
    a.key = json::optString(j, "key");
    a.name = json::optString(j, "name");
    a.description = json::optString(j, "description");
    a.calculatedUserRatio = json::optDouble(j, "calculatedUserRatio");
    a.selectedOptions = json::optStringList(j, "selectedOptions");
    a.options = json::optList<ExercisePreset>(j, "options");
    a.totalVolume = json::optInt(j, "totalVolume");
    a.availableDays = json::optDouble(j, "availableDays");
    a.minVolumePerDay = json::optInt(j, "minVolumePerDay");
    a.calculatedTotalVolume = json::optInt(j, "calculatedTotalVolume");
    a.prescription = json::optRecord<ExercisePrescription>(j, "prescription");
    a.presetSpecificPrescriptions = json::optMapOf<ExercisePrescription>(j, "presetSpecificPrescriptions", prescriptionFromJson);
    a.volumeMultiplier = json::optDouble(j, "volumeMultiplier");
    a.weeklyVolume = json::optDouble(j, "weeklyVolume");
    a.maxVolumePerDay = json::optInt(j, "maxVolumePerDay");
    a.maxWeekFrequency = json::optInt(j, "maxWeekFrequency");
    a.minWeekFrequency = json::optInt(j, "minWeekFrequency");
    a.primaryMuscleGroups = json::optStringList(j, "primaryMuscleGroups");
    a.secondaryMuscleGroups = json::optStringList(j, "secondaryMuscleGroups");
    a.primaryStretchedMuscleGroups = json::optStringList(j, "primaryStretchedMuscleGroups");
    a.secondaryStretchedMuscleGroups = json::optStringList(j, "secondaryStretchedMuscleGroups");
    a.isManuelSelection = json::optBool(j, "isManuelSelection");
    a.isManualVolume = json::optBool(j, "isManualVolume");
    a.isManualBehavior = json::optBool(j, "isManualBehavior");
    a.isManualRatio = json::optBool(j, "isManualRatio");
    a.excludeReason = json::optString(j, "excludeReason");
    a.overriddenExcludeReason = json::optString(j, "overriddenExcludeReason");
    a.includeDespiteExclusion = json::optStringList(j, "includeDespiteExclusion");
    a.multipleExerciseVolumeDistributionStrategy = json::optEnum(j, "multipleExerciseVolumeDistributionStrategy",
                                                                 kMultipleExerciseVolumeDistributionStrategyWire);
    a.exerciseBehavior = json::optRecord<ExerciseBehavior>(j, "exerciseBehavior");
    a.dedicatedTime = json::optDouble(j, "dedicatedTime");
    a.dedicatedVolume = json::optDouble(j, "dedicatedVolume");
    a.minVolume = json::optDouble(j, "minVolume");
    a.maxTime = json::optDouble(j, "maxTime");
    a.minTime = json::optDouble(j, "minTime");
    a.normalizedRatio = json::optDouble(j, "normalizedRatio");
    a.maxVolumeSchedule = json::optDouble(j, "maxVolumeSchedule");
    a.minVolumeSchedule = json::optDouble(j, "minVolumeSchedule");
    a.extras = json::unknownEntries(j, kOwnKeys);
    return a;
}

Json AbilityConfig::toJson() const
{
    Json j = Json::object();
    json::put(j, "key", key);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "calculatedUserRatio", calculatedUserRatio);
    json::put(j, "selectedOptions", selectedOptions);
    json::putList(j, "options", options);
    json::put(j, "totalVolume", totalVolume);
    json::put(j, "availableDays", availableDays);
    json::put(j, "minVolumePerDay", minVolumePerDay);
    json::put(j, "calculatedTotalVolume", calculatedTotalVolume);
    json::putRecord(j, "prescription", prescription);
    json::putMapOf(j, "presetSpecificPrescriptions", presetSpecificPrescriptions,
                   [](const ExercisePrescription &p) { return p.toJson(); });
    json::put(j, "volumeMultiplier", volumeMultiplier);
    json::put(j, "weeklyVolume", weeklyVolume);
    json::put(j, "maxVolumePerDay", maxVolumePerDay);
    json::put(j, "maxWeekFrequency", maxWeekFrequency);
    json::put(j, "minWeekFrequency", minWeekFrequency);
    json::put(j, "primaryMuscleGroups", primaryMuscleGroups);
    json::put(j, "secondaryMuscleGroups", secondaryMuscleGroups);
    json::put(j, "primaryStretchedMuscleGroups", primaryStretchedMuscleGroups);
    json::put(j, "secondaryStretchedMuscleGroups", secondaryStretchedMuscleGroups);
    json::put(j, "isManuelSelection", isManuelSelection);
    json::put(j, "isManualVolume", isManualVolume);
    json::put(j, "isManualBehavior", isManualBehavior);
    json::put(j, "isManualRatio", isManualRatio);
    json::put(j, "excludeReason", excludeReason);
    json::put(j, "overriddenExcludeReason", overriddenExcludeReason);
    json::put(j, "includeDespiteExclusion", includeDespiteExclusion);
    json::putEnum(j, "multipleExerciseVolumeDistributionStrategy", multipleExerciseVolumeDistributionStrategy,
                  kMultipleExerciseVolumeDistributionStrategyWire);
    json::putRecord(j, "exerciseBehavior", exerciseBehavior);
    json::put(j, "dedicatedTime", dedicatedTime);
    json::put(j, "dedicatedVolume", dedicatedVolume);
    json::put(j, "minVolume", minVolume);
    json::put(j, "maxTime", maxTime);
    json::put(j, "minTime", minTime);
    json::put(j, "normalizedRatio", normalizedRatio);
    json::put(j, "maxVolumeSchedule", maxVolumeSchedule);
    json::put(j, "minVolumeSchedule", minVolumeSchedule);
    json::putUnknownEntries(j, extras);
    return j;
}

int64_t AbilityConfig::maxTotalVolume() const
{
    if (!selectedOptions || selectedOptions->empty())
        return 0;
    const auto days = static_cast<int64_t>(availableDays.value_or(1.0));
    return days * maxVolumePerDay.value_or(3) * static_cast<int64_t>(selectedOptions->size());
}

} // namespace movara
