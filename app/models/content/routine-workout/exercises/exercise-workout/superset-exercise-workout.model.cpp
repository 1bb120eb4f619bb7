#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

SupersetExerciseWorkout::SupersetExerciseWorkout()
{
    id = generateUniqueId();
    isCombinedExercise = false;
    isWarmup = false;
    createdAt = services::nowMs();
}

SupersetExerciseWorkout SupersetExerciseWorkout::fromJson(const Json &j)
{
    SupersetExerciseWorkout group{NoDefaults{}};
    group.readExerciseFields(j);
    group.sets = json::optInt(j, "sets");
    group.minSets = json::optInt(j, "minSets");
    group.maxSets = json::optInt(j, "maxSets");
    group.readSupersetFields(j);
    group.exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    group.exercises = requiredExerciseWorkoutList(j, "exercises");
    group.alternativeExercises = exercisesFromJsonNull(json::find(j, "alternativeExercises"));
    group.currentPlayerIndex = json::reqInt(j, "currentPlayerIndex");
    group.lastScrolledTo = json::optInt(j, "lastScrolledTo");
    // A warm-up superset is warm-up through and through, whatever its members say.
    for (BaseExerciseWorkout *member : group.getBaseExercises())
        member->isWarmup = group.isWarmup;
    return group;
}

Json SupersetExerciseWorkout::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    json::put(j, "sets", sets);
    json::put(j, "minSets", minSets);
    json::put(j, "maxSets", maxSets);
    writeSupersetFields(j);
    j["exercises"] = exercisesToJsonWorkout(exercises);
    json::put(j, "alternativeExercises", exercisesToJsonNull(alternativeExercises));
    j["currentPlayerIndex"] = currentPlayerIndex;
    json::put(j, "lastScrolledTo", lastScrolledTo);
    return j;
}


SupersetExerciseWorkout SupersetExerciseWorkout::fromExerciseRoutine(SupersetExerciseRoutine &planned, const Workout &workout)
{
    Json form = planned.toJson();
    form["exercises"] = Json::array();
    form["currentPlayerIndex"] = 0;
    SupersetExerciseWorkout group = fromJson(form);
    for (const auto &member : planned.exercises) {
        if (auto *alternatives = member.as<AlternativesExerciseRoutine>()) {
            group.exercises.emplace_back(AlternativesExerciseWorkout::fromExerciseRoutine(*alternatives, workout));
        } else if (auto *base = member.as<BaseExerciseRoutine>()) {
            BaseExerciseWorkout log = BaseExerciseWorkout::fromExerciseRoutine(*base, workout);
            log.isWarmup = planned.isWarmup;
            group.exercises.emplace_back(std::move(log));
        } else {
            throw std::invalid_argument("Unknown exercise type");
        }
    }
    return group;
}

} // namespace movara
