#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

AlternativesExerciseRoutine::AlternativesExerciseRoutine()
{
    id = generateUniqueId();
}

AlternativesExerciseRoutine AlternativesExerciseRoutine::fromJson(const Json &j)
{
    AlternativesExerciseRoutine group;
    group.readExerciseFields(j);
    group.readPlanFields(j);
    group.readAlternativesFields(j);
    group.exercises = requiredExerciseList(j, "exercises");
    return group;
}

Json AlternativesExerciseRoutine::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    writeSetCounts(j);
    writeAlternativesFields(j);
    j["exercises"] = exercisesToJsonNull(exercises);
    writeProgramMarks(j);
    return j;
}

AlternativesExerciseRoutine AlternativesExerciseRoutine::fromExerciseTemplate(const AlternativesExerciseRoutine &templateGroup)
{
    AlternativesExerciseRoutine group = fromJson(templateGroup.toJson());
    group.id = generateUniqueId();
    group.exerciseTemplateId = templateGroup.id;
    return group;
}


AlternativesExerciseRoutine AlternativesExerciseRoutine::fromAlternativesExerciseWorkout(const AlternativesExerciseWorkout &performed)
{
    Json form = performed.toJson();
    form["exercises"] = Json::array();
    AlternativesExerciseRoutine group = fromJson(form);
    for (const auto &member : performed.exercises) {
        if (const auto *base = member.as<BaseExerciseWorkout>())
            group.exercises.emplace_back(BaseExerciseRoutine::fromBaseExerciseWorkout(*base));
        else if (const auto *alternatives = member.as<AlternativesExerciseWorkout>())
            group.exercises.emplace_back(fromAlternativesExerciseWorkout(*alternatives));
        else if (const auto *superset = member.as<SupersetExerciseWorkout>())
            group.exercises.emplace_back(SupersetExerciseRoutine::fromExerciseWorkout(*superset));
        else
            throw std::invalid_argument("Unknown exercise type");
    }
    return group;
}

} // namespace movara
