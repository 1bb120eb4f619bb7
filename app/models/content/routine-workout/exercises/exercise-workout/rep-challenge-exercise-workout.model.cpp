#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"

namespace movara {

RepChallengeExerciseWorkout RepChallengeExerciseWorkout::fromJson(const Json &j)
{
    RepChallengeExerciseWorkout exercise{NoDefaults{}};
    exercise.readWorkoutFields(j);
    exercise.challengeGoal = json::reqInt(j, "challengeGoal");
    return exercise;
}

Json RepChallengeExerciseWorkout::toJson() const
{
    Json j = BaseExerciseWorkout::toJson();
    json::putRequired(j, "challengeGoal", challengeGoal);
    return j;
}

} // namespace movara
