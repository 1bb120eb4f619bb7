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
    group.note = json::optString(j, "note");
    group.createdBy = json::optString(j, "createdBy");
    group.selectedExercise = json::optInt(j, "selectedExercise");
    group.journeyGoalIds = json::optStringList(j, "journeyGoalIds");
    group.exerciseExplanations = json::optStringList(j, "exerciseExplanations");
    group.exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    group.exercises = requiredExerciseWorkoutList(j, "exercises");
    return group;
}

Json AlternativesExerciseWorkout::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    json::put(j, "note", note);
    json::put(j, "createdBy", createdBy);
    json::put(j, "selectedExercise", selectedExercise);
    json::put(j, "journeyGoalIds", journeyGoalIds);
    json::put(j, "exerciseExplanations", exerciseExplanations);
    json::put(j, "exerciseTransformations", exerciseTransformationToJson(exerciseTransformations));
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
