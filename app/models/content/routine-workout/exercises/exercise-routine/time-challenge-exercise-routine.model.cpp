#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"

namespace movara {

TimeChallengeExerciseRoutine TimeChallengeExerciseRoutine::fromJson(const Json &j)
{
    TimeChallengeExerciseRoutine exercise{NoDefaults{}};
    exercise.readRoutineFields(j);
    exercise.challengeTime = json::reqInt(j, "challengeTime");
    exercise.sets.reset();
    return exercise;
}

Json TimeChallengeExerciseRoutine::toJson() const
{
    Json j = BaseExerciseRoutine::toJson();
    json::putRequired(j, "challengeTime", challengeTime);
    return j;
}

} // namespace movara
