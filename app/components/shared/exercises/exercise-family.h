#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"

#include <exception>

// The exercise views read a slot of either form alike; these name the kinds of each form.

namespace movara {

template <typename Family> struct ExerciseFamily;

template <> struct ExerciseFamily<ExerciseRoutine> {
    using Base = BaseExerciseRoutine;
    using Superset = SupersetExerciseRoutine;
    using Alternatives = AlternativesExerciseRoutine;
    static constexpr bool isLog = false;
};

template <> struct ExerciseFamily<ExerciseWorkout> {
    using Base = BaseExerciseWorkout;
    using Superset = SupersetExerciseWorkout;
    using Alternatives = AlternativesExerciseWorkout;
    static constexpr bool isLog = true;
};

/// The base exercise a view shows for the slot (itself, a superset's first member, a group's selected or
/// first member); none for an empty group, whose views show what they can without one.
template <typename Family> typename ExerciseFamily<Family>::Base *shownBaseExercise(Family &slot)
{
    try {
        return &slot.getBaseExercise();
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace movara
