#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <cstdint>
#include <optional>
#include <string>

// The texts that put a set prescription into words: the compact label of chips and set rows, the
// instruction sentence of progression choices, and the content of the rep range and intensity dialog.
// Many views show them side by side, so their output is fixed to the character.

namespace movara {

/// The compact label: "10 Reps" for a goal, "8-12 Reps @ 2 RIR" for a rep range with intensity; none
/// without goal and rep range. `unit` is the caller's, as a rule the effective preset's short metric.
std::optional<std::string> getRepRangeAndIntensityString(const ExerciseBehavior &behavior, const std::string &unit);

/// What the athlete should choose or be able to do with the behaviour, optionally followed by the compact
/// label in brackets when the behaviour has an intensity.
std::string getRepRangeSummary(const ExerciseBehavior &behavior, BaseExerciseRoutine &exercise,
                               bool withRepRangeAndIntensity = true);
std::string getRepRangeSummary(const ExerciseBehavior &behavior, BaseExerciseWorkout &exercise,
                               bool withRepRangeAndIntensity = true);

/// What the rep range and intensity dialog of one set shows, every text ready.
struct PrescriptionExplanation {
    std::string title;
    std::string repRangeLabel;
    /// "8-12 Reps"; "-" when the set has no rep range.
    std::string repRange;
    std::string summary;
    /// Only a set with an intensity shows the intensity part.
    bool hasIntensity = false;
    std::string intensityLabel;
    /// "2 RIR".
    std::string intensity;
    /// "-" when no explanation applies to the intensity.
    std::string explanation;
    std::string understood;
};

/// The dialog's content for a set of the exercise (the exercise-level behaviour without a set index).
PrescriptionExplanation prescriptionExplanation(BaseExerciseRoutine &exercise, std::optional<int64_t> setIndex = {});
PrescriptionExplanation prescriptionExplanation(BaseExerciseWorkout &exercise, std::optional<int64_t> setIndex = {});

/// The fixed English explanation of a behaviour's intensity; none when no rule applies. `metricFull` is the
/// exercise's own long unit, `isStatic` whether its effective preset is held.
std::optional<std::string> intensityExplanation(const ExerciseBehavior &behavior, const std::string &metricFull,
                                                bool isStatic);

} // namespace movara
