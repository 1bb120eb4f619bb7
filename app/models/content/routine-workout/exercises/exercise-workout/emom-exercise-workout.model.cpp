#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"

namespace movara {

EmomExerciseWorkout EmomExerciseWorkout::fromJson(const Json &j)
{
    EmomExerciseWorkout exercise{NoDefaults{}};
    exercise.readWorkoutFields(j);
    return exercise;
}


EmomExerciseWorkout EmomExerciseWorkout::fromExerciseRoutine(EmomExerciseRoutine &planned, const Workout &workout)
{
    return fromJson(BaseExerciseWorkout::fromExerciseRoutine(planned, workout).toJson());
}

} // namespace movara
