#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/emom-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

/// An EMOM exercise in a workout: the plain log's keys, read without the migrations.
class EmomExerciseWorkout : public BaseExerciseWorkout, public EmomExercise {
public:
    EmomExerciseWorkout() = default;
    static EmomExerciseWorkout fromJson(const Json &j);

private:
    explicit EmomExerciseWorkout(NoDefaults none) : BaseExerciseWorkout(none) {}
};

} // namespace movara
