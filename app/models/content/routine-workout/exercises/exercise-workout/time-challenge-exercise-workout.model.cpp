#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"

namespace movara {

TimeChallengeExerciseWorkout TimeChallengeExerciseWorkout::fromJson(const Json &j)
{
    TimeChallengeExerciseWorkout exercise{NoDefaults{}};
    exercise.readWorkoutFields(j);
    exercise.challengeTime = json::reqInt(j, "challengeTime");
    return exercise;
}

Json TimeChallengeExerciseWorkout::toJson() const
{
    Json j = BaseExerciseWorkout::toJson();
    json::putRequired(j, "challengeTime", challengeTime);
    return j;
}

} // namespace movara
