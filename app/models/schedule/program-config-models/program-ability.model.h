#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"
#include "models/schedule/multiple-exercise-volume-distribution-strategy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

/// A map from a phase key (a phase id, or "default" for every phase without an entry of its own) to a value.
template <typename T> using PhaseMap = json::OrderedMap<T>;

/// The phase's value, else the "default" value, else none.
template <typename T> std::optional<T> forPhase(const std::optional<PhaseMap<T>> &map, std::string_view phaseKey)
{
    if (!map)
        return std::nullopt;
    if (const T *own = json::entry(*map, phaseKey))
        return *own;
    if (const T *fallback = json::entry(*map, "default"))
        return *fallback;
    return std::nullopt;
}

/// One trained ability of a whole program: options, prescription and volumes, each per phase key. Unknown
/// keys are carried through.
class ProgramAbility {
public:
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> key;
    std::optional<std::vector<ExercisePreset>> options;
    std::optional<std::vector<std::string>> manuallyAddedExerciseOptionIds;
    std::optional<std::vector<std::string>> primaryMuscleGroups;
    std::optional<std::vector<std::string>> secondaryMuscleGroups;
    std::optional<std::vector<std::string>> primaryStretchedMuscleGroups;
    std::optional<std::vector<std::string>> secondaryStretchedMuscleGroups;
    std::optional<PhaseMap<double>> totalVolume;
    /// Sets per week.
    std::optional<PhaseMap<double>> weeklyVolume;
    /// Training days per week available to the ability.
    std::optional<PhaseMap<double>> availableDays;
    std::optional<PhaseMap<ExercisePrescription>> prescription;
    std::optional<PhaseMap<int64_t>> minVolumePerDay;
    std::optional<PhaseMap<int64_t>> maxVolumePerDay;
    std::optional<PhaseMap<int64_t>> maxWeekFrequency;
    std::optional<PhaseMap<std::vector<std::string>>> selectedOptions;
    std::optional<PhaseMap<MultipleExerciseVolumeDistributionStrategy>> multipleExerciseVolumeDistributionStrategy;
    /// The stored key is spelled this way.
    std::optional<PhaseMap<bool>> isManuelSelection;
    std::optional<bool> isManualVolume;
    std::optional<bool> isManualBehavior;
    Json extras = Json::object();
    /// Not stored: the weekly volumes as the editor found them when it opened.
    PhaseMap<double> originalWeeklyVolume;

    static ProgramAbility fromJson(const Json &j);
    Json toJson() const;

    /// The most sets per week the ability can take in the phase: available days (1 when unknown) times the
    /// volume per day (3 when unknown) times the chosen options (one when alternating or when none is chosen).
    double maxVolume(std::string_view phaseKey) const;
};

} // namespace movara
