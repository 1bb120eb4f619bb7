#include "models/schedule/ability-config.model.h"

#include "models/carried-keys.h"

namespace movara {

using A = AbilityConfig;

const json::FieldTable<AbilityConfig> AbilityConfig::kFields = {
    json::field("key", &A::key),
    json::field("name", &A::name),
    json::field("description", &A::description),
    json::field("calculatedUserRatio", &A::calculatedUserRatio),
    json::field("selectedOptions", &A::selectedOptions),
    json::field("options", &A::options),
    json::field("totalVolume", &A::totalVolume),
    json::field("availableDays", &A::availableDays),
    json::field("minVolumePerDay", &A::minVolumePerDay),
    json::field("calculatedTotalVolume", &A::calculatedTotalVolume),
    json::field("prescription", &A::prescription),
    json::field("presetSpecificPrescriptions", &A::presetSpecificPrescriptions),
    json::field("volumeMultiplier", &A::volumeMultiplier),
    json::field("weeklyVolume", &A::weeklyVolume),
    json::field("maxVolumePerDay", &A::maxVolumePerDay),
    json::field("maxWeekFrequency", &A::maxWeekFrequency),
    json::field("minWeekFrequency", &A::minWeekFrequency),
    json::field("primaryMuscleGroups", &A::primaryMuscleGroups),
    json::field("secondaryMuscleGroups", &A::secondaryMuscleGroups),
    json::field("primaryStretchedMuscleGroups", &A::primaryStretchedMuscleGroups),
    json::field("secondaryStretchedMuscleGroups", &A::secondaryStretchedMuscleGroups),
    json::field("isManuelSelection", &A::isManuelSelection),
    json::field("isManualVolume", &A::isManualVolume),
    json::field("isManualBehavior", &A::isManualBehavior),
    json::field("isManualRatio", &A::isManualRatio),
    json::field("excludeReason", &A::excludeReason),
    json::field("overriddenExcludeReason", &A::overriddenExcludeReason),
    json::field("includeDespiteExclusion", &A::includeDespiteExclusion),
    json::field("multipleExerciseVolumeDistributionStrategy", &A::multipleExerciseVolumeDistributionStrategy,
                kMultipleExerciseVolumeDistributionStrategyWire),
    json::field("exerciseBehavior", &A::exerciseBehavior),
    json::field("dedicatedTime", &A::dedicatedTime),
    json::field("dedicatedVolume", &A::dedicatedVolume),
    json::field("minVolume", &A::minVolume),
    json::field("maxTime", &A::maxTime),
    json::field("minTime", &A::minTime),
    json::field("normalizedRatio", &A::normalizedRatio),
    json::field("maxVolumeSchedule", &A::maxVolumeSchedule),
    json::field("minVolumeSchedule", &A::minVolumeSchedule)};

AbilityConfig AbilityConfig::fromJson(const Json &j)
{
    auto ability = json::fromFields<AbilityConfig>(j);
    // "ratio" and "userRatio" are older keys that nothing reads any more; they are dropped, not carried.
    ability.extras = json::unknownEntries(j, kFields, {"ratio", "userRatio", "extras"});
    return ability;
}

Json AbilityConfig::toJson() const
{
    Json j = json::toFields(*this);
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
