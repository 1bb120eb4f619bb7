#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"

namespace movara {

RepChallengeExerciseRoutine RepChallengeExerciseRoutine::fromJson(const Json &j)
{
    RepChallengeExerciseRoutine exercise{NoDefaults{}};
    exercise.readRoutineFields(j);
    exercise.challengeGoal = json::reqInt(j, "challengeGoal");
    exercise.sets.reset();
    return exercise;
}

Json RepChallengeExerciseRoutine::toJson() const
{
    Json j = BaseExerciseRoutine::toJson();
    json::putRequired(j, "challengeGoal", challengeGoal);
    return j;
}

} // namespace movara
