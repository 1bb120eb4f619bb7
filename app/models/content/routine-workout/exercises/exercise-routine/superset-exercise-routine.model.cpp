#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

SupersetExerciseRoutine::SupersetExerciseRoutine()
{
    id = generateUniqueId();
    isCombinedExercise = false;
    isWarmup = false;
    createdBy = services::signedInUserId();
    createdAt = services::nowMs();
    if (services::isCoachingPlatform())
        organizationId = services::currentOrganizationId();
}

SupersetExerciseRoutine SupersetExerciseRoutine::fromJson(const Json &j)
{
    SupersetExerciseRoutine group{NoDefaults{}};
    group.readExerciseFields(j);
    group.readPlanFields(j);
    group.readSupersetFields(j);
    group.exercises = requiredExerciseList(j, "exercises");
    group.alternativeExercises = exercisesFromJsonNull(json::find(j, "alternativeExercises"));
    for (auto &member : group.exercises)
        if (auto *base = member.as<BaseExerciseRoutine>(); base && !base->sets)
            base->sets = group.sets;
    return group;
}

Json SupersetExerciseRoutine::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    writeSetCounts(j);
    writeSupersetFields(j);
    j["exercises"] = exercisesToJsonNull(exercises);
    json::put(j, "alternativeExercises", exercisesToJsonNull(alternativeExercises));
    writeProgramMarks(j);
    return j;
}

SupersetExerciseRoutine SupersetExerciseRoutine::fromExerciseTemplate(const SupersetExerciseRoutine &templateGroup)
{
    // The members are copied from the template's own members below, so their written form is not read back.
    Json form = templateGroup.toJson();
    form["exercises"] = Json::array();
    SupersetExerciseRoutine group = fromJson(form);
    group.id = generateUniqueId();
    group.exerciseTemplateId = templateGroup.id;
    for (const auto &member : templateGroup.exercises) {
        const auto *base = member.as<BaseExerciseRoutine>();
        if (!base)
            throw std::invalid_argument("Unknown exercise type");
        group.exercises.emplace_back(BaseExerciseRoutine::fromExerciseTemplate(*base));
    }
    return group;
}

std::vector<BaseExerciseRoutine *> SupersetExerciseRoutine::getBaseExercises() const
{
    std::vector<BaseExerciseRoutine *> out;
    for (const auto &member : exercises) {
        auto *base = member.as<BaseExerciseRoutine>();
        if (!base)
            throw std::invalid_argument("Unknown exercise type");
        out.push_back(base);
    }
    return out;
}


SupersetExerciseRoutine SupersetExerciseRoutine::fromExerciseWorkout(const SupersetExerciseWorkout &performed)
{
    Json form = performed.toJson();
    form["exercises"] = Json::array();
    SupersetExerciseRoutine group = fromJson(form);
    for (const auto &member : performed.exercises) {
        if (const auto *alternatives = member.as<AlternativesExerciseWorkout>()) {
            group.exercises.emplace_back(AlternativesExerciseRoutine::fromAlternativesExerciseWorkout(*alternatives));
        } else if (const auto *base = member.as<BaseExerciseWorkout>()) {
            BaseExerciseRoutine planned = BaseExerciseRoutine::fromBaseExerciseWorkout(*base);
            planned.isWarmup = performed.isWarmup;
            group.exercises.emplace_back(std::move(planned));
        } else {
            throw std::invalid_argument("Unknown exercise type");
        }
    }
    return group;
}

} // namespace movara
