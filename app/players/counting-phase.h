#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"

#include <optional>

namespace movara {

/// Whether a set is being performed in this phase (not resting, getting ready or resting in a challenge).
bool isCountingPhase(const std::optional<ExerciseState> &state);

} // namespace movara
