#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

AlternativesExerciseWorkout::AlternativesExerciseWorkout()
{
    id = generateUniqueId();
}

AlternativesExerciseWorkout AlternativesExerciseWorkout::fromJson(const Json &j)
{
    AlternativesExerciseWorkout group{NoDefaults{}};
    group.readExerciseFields(j);
    group.readAlternativesFields(j);
    group.exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    group.exercises = requiredExerciseWorkoutList(j, "exercises");
    return group;
}

Json AlternativesExerciseWorkout::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    writeAlternativesFields(j);
    j["exercises"] = exercisesToJsonWorkout(exercises);
    return j;
}

BaseExerciseWorkout &AlternativesExerciseWorkout::getBaseExercise()
{
    if (exercises.empty())
        throw std::out_of_range("No element");
    return exercises.front()->getBaseExercise();
}

} // namespace movara
