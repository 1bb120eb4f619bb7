#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"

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


TimeChallengeExerciseWorkout TimeChallengeExerciseWorkout::fromExerciseRoutine(TimeChallengeExerciseRoutine &planned, const Workout &workout)
{
    Json form = BaseExerciseWorkout::fromExerciseRoutine(planned, workout).toJson();
    form["challengeTime"] = planned.getChallengeTime();
    return fromJson(form);
}

} // namespace movara
