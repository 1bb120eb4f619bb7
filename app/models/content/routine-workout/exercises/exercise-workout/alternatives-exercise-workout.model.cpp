#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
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


AlternativesExerciseWorkout AlternativesExerciseWorkout::fromExerciseRoutine(AlternativesExerciseRoutine &planned, const Workout &workout)
{
    Json form = planned.toJson();
    form["exercises"] = Json::array();
    AlternativesExerciseWorkout group = fromJson(form);
    for (const auto &member : planned.exercises) {
        if (auto *base = member.as<BaseExerciseRoutine>())
            group.exercises.emplace_back(BaseExerciseWorkout::fromExerciseRoutine(*base, workout));
        else if (auto *alternatives = member.as<AlternativesExerciseRoutine>())
            group.exercises.emplace_back(fromExerciseRoutine(*alternatives, workout));
        else if (auto *superset = member.as<SupersetExerciseRoutine>())
            group.exercises.emplace_back(SupersetExerciseWorkout::fromExerciseRoutine(*superset, workout));
        else
            throw std::invalid_argument("Unknown exercise type");
    }
    return group;
}

} // namespace movara
