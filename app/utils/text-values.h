#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include <string>

namespace movara {

/// The help text on choosing a progression from the behaviour's rep range, in English whatever the
/// language; empty when the behaviour has no rep range or no metric, so that no help is offered.
std::string getProgressionSelectionExplanation(const ExerciseBehavior &behavior);

/// The same for the exercise's behaviour: its selected level's when it has one, else its own.
template <typename Family> std::string getProgressionSelectionExplanation(BaseExercise<Family> &exercise)
{
    return getProgressionSelectionExplanation(exercise.getBehavior());
}

} // namespace movara
