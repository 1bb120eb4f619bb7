#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"

namespace movara {

EmomExerciseRoutine EmomExerciseRoutine::fromJson(const Json &j)
{
    EmomExerciseRoutine exercise{NoDefaults{}};
    exercise.readRoutineFields(j);
    return exercise;
}

} // namespace movara
