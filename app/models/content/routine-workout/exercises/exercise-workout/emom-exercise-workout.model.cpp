#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"

namespace movara {

EmomExerciseWorkout EmomExerciseWorkout::fromJson(const Json &j)
{
    EmomExerciseWorkout exercise{NoDefaults{}};
    exercise.readWorkoutFields(j);
    return exercise;
}

} // namespace movara
