#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"
#include "models/schedule/multiple-exercise-volume-distribution-strategy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One trained ability of a phase: its share of the phase's volume, the exercise options it uses with their
/// prescription, and whether and why it is excluded. Unknown keys are carried through.
class AbilityConfig {
public:
    std::optional<std::string> key;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<double> calculatedUserRatio;
    std::optional<std::vector<std::string>> selectedOptions;
    std::optional<std::vector<ExercisePreset>> options;
    /// Sets over the phase's weekCount weeks.
    std::optional<int64_t> totalVolume;
    std::optional<double> availableDays;
    std::optional<int64_t> minVolumePerDay;
    std::optional<int64_t> calculatedTotalVolume;
    std::optional<ExercisePrescription> prescription;
    /// By exercise option id.
    std::optional<json::OrderedMap<ExercisePrescription>> presetSpecificPrescriptions;
    std::optional<double> volumeMultiplier;
    std::optional<double> weeklyVolume;
    std::optional<int64_t> maxVolumePerDay;
    std::optional<int64_t> maxWeekFrequency;
    std::optional<int64_t> minWeekFrequency;
    std::optional<std::vector<std::string>> primaryMuscleGroups;
    std::optional<std::vector<std::string>> secondaryMuscleGroups;
    std::optional<std::vector<std::string>> primaryStretchedMuscleGroups;
    std::optional<std::vector<std::string>> secondaryStretchedMuscleGroups;
    /// The stored key is spelled this way.
    std::optional<bool> isManuelSelection;
    std::optional<bool> isManualVolume;
    std::optional<bool> isManualBehavior;
    std::optional<bool> isManualRatio;
    std::optional<std::string> excludeReason;
    std::optional<std::string> overriddenExcludeReason;
    std::optional<std::vector<std::string>> includeDespiteExclusion;
    std::optional<MultipleExerciseVolumeDistributionStrategy> multipleExerciseVolumeDistributionStrategy;
    std::optional<ExerciseBehavior> exerciseBehavior;
    std::optional<double> dedicatedTime;
    std::optional<double> dedicatedVolume;
    std::optional<double> minVolume;
    std::optional<double> maxTime;
    std::optional<double> minTime;
    std::optional<double> normalizedRatio;
    std::optional<double> maxVolumeSchedule;
    std::optional<double> minVolumeSchedule;
    /// Keys this client does not know, written back after its own.
    Json extras = Json::object();
    /// Not stored: the enclosing group's weekCount, set when the group is read.
    std::optional<int64_t> weekCount;

    /// The keys, in written order.
    static const json::FieldTable<AbilityConfig> kFields;

    static AbilityConfig fromJson(const Json &j);
    Json toJson() const;

    /// The most sets the chosen options can take: whole available days (1 when unknown) times the volume per
    /// day (3 when unknown) times the number of chosen options; 0 without a choice.
    int64_t maxTotalVolume() const;
};

} // namespace movara
