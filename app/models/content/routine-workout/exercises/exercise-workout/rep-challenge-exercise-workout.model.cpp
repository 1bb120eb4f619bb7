#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"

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


RepChallengeExerciseWorkout RepChallengeExerciseWorkout::fromExerciseRoutine(RepChallengeExerciseRoutine &planned, const Workout &workout)
{
    Json form = BaseExerciseWorkout::fromExerciseRoutine(planned, workout).toJson();
    form["challengeGoal"] = planned.getChallengeGoal();
    return fromJson(form);
}

} // namespace movara
