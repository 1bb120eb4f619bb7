#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/value-ptr.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

class EvolutionProgressDeltaState;
class Schedule;
class SequentialSchedule;

/// How far one of the program's current exercises moved towards mastery in a workout.
struct EvolutionExerciseAdvance {
    /// A copy of the program's current exercise.
    ValuePtr<BaseExerciseRoutine> exercise;
    /// The progression whose progress advanced; none when the exercise's overall progress is meant.
    std::optional<ValuePtr<Progression>> progression;
    /// The progress after the workout, as stored (1 means mastered, more is possible).
    double progress = 0;
    /// Always above 0.
    double delta = 0;
};

/// The exercises of one evolution category that advanced, in the program's order.
struct EvolutionCategoryAdvance {
    /// Empty when the category has no name.
    std::string categoryName;
    /// Never empty.
    std::vector<EvolutionExerciseAdvance> exercises;
};

/// The advances of the workout in display order: per category, each current exercise of the category's
/// abilities (and of the current phase) that moved forward, with its largest step (the exercise as a whole or
/// one of its progressions; the first of equal steps wins). Compares the schedule with the snapshot taken
/// when the workout finished; writes nothing.
std::vector<EvolutionCategoryAdvance> collectEvolutionProgressAdvances(const SequentialSchedule &schedule,
                                                                       const std::string &workoutId,
                                                                       const EvolutionProgressDeltaState &snapshots);

/// The ids of the schedule's evolutions that were not fulfilled yet before the workout, in the schedule's order.
std::vector<std::string> evolutionIdsNotFulfilledBefore(const Schedule &schedule, const std::string &workoutId,
                                                        const EvolutionProgressDeltaState &snapshots);

/// "+15%" for a step of 0.15, "+<1%" below one percent; steps above 1 count as 1.
std::string evolutionDeltaBadgeText(double delta);
/// "55% of Pull-up (3x8 Reps)": the progress (none at 0, 100 above 1), the progression's or the exercise's name
/// and what its behaviour asks for.
std::string evolutionAdvanceTitle(const EvolutionExerciseAdvance &advance);
/// What the advance's behaviour asks for to progress ("3x8 Reps", "30 Sec."); empty when it asks for nothing.
std::string evolutionAdvanceTarget(const EvolutionExerciseAdvance &advance);
/// "38% of mastering Pull-up (3x30 Sec.)" for an advance of a progression of an exercise with progressions;
/// none otherwise.
std::optional<std::string> evolutionMasteryLabel(const EvolutionExerciseAdvance &advance);
/// The progress bar's value, 0 to 1.
double evolutionProgressBarValue(const EvolutionExerciseAdvance &advance);

} // namespace movara
