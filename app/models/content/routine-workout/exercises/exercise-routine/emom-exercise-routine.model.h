#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/emom-exercise.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

namespace movara {

/// An EMOM exercise in a routine: the plain exercise's keys, read without the migrations.
class EmomExerciseRoutine : public BaseExerciseRoutine, public EmomExercise {
public:
    EmomExerciseRoutine() = default;
    static EmomExerciseRoutine fromJson(const Json &j);

private:
    explicit EmomExerciseRoutine(NoDefaults none) : BaseExerciseRoutine(none) {}
};

} // namespace movara
