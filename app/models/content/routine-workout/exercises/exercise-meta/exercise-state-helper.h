#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"

#include <string>
#include <vector>

namespace movara {

class ExercisePreset;

/// Labels of the phases of a set and the order of a repetition's tempo phases.
class ExerciseStateHelper {
public:
    /// The label the workout screens show; before the player starts, the phases that open a set read "Start".
    static std::string getStateName(ExerciseState state, bool started);
    /// The tempo phases with a timing other than 0, from the bottom for a pulling movement and from the top
    /// for a pushing one.
    static std::vector<ExerciseState> getExerciseStateOrder(const ExercisePreset &preset);
};

} // namespace movara
