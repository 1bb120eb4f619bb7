#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/emom-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

class EmomExerciseRoutine;

/// An EMOM exercise in a workout: the plain log's keys, read without the migrations.
class EmomExerciseWorkout : public BaseExerciseWorkout, public EmomExercise {
public:
    EmomExerciseWorkout() = default;
    static EmomExerciseWorkout fromJson(const Json &j);
    /// The plain log of the planned exercise, as this kind.
    static EmomExerciseWorkout fromExerciseRoutine(EmomExerciseRoutine &planned, const Workout &workout);

private:
    explicit EmomExerciseWorkout(NoDefaults none) : BaseExerciseWorkout(none) {}
};

} // namespace movara
