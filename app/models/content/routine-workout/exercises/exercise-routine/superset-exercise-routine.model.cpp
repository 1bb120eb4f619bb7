#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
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
    json::NestingGuard guard("exercises");
    SupersetExerciseRoutine group{NoDefaults{}};
    group.readExerciseFields(j);
    group.readPlanFields(j);
    group.note = json::optString(j, "note");
    group.createdBy = json::optString(j, "createdBy");
    group.isCombinedExercise = json::optBool(j, "isCombinedExercise");
    group.isWarmup = json::optBool(j, "isWarmup");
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
    json::put(j, "note", note);
    json::put(j, "createdBy", createdBy);
    json::put(j, "isCombinedExercise", isCombinedExercise);
    json::put(j, "isWarmup", isWarmup);
    json::put(j, "exerciseTransformations", exerciseTransformationToJson(exerciseTransformations));
    j["exercises"] = exercisesToJsonNull(exercises);
    json::put(j, "alternativeExercises", exercisesToJsonNull(alternativeExercises));
    writeProgramMarks(j);
    return j;
}

SupersetExerciseRoutine SupersetExerciseRoutine::fromExerciseTemplate(const SupersetExerciseRoutine &templateGroup)
{
    SupersetExerciseRoutine group = fromJson(templateGroup.toJson());
    group.id = generateUniqueId();
    group.exerciseTemplateId = templateGroup.id;
    std::vector<ValuePtr<ExerciseRoutine>> members;
    for (const auto &member : templateGroup.exercises) {
        const auto *base = member.as<BaseExerciseRoutine>();
        if (!base)
            throw std::invalid_argument("Unknown exercise type");
        members.emplace_back(BaseExerciseRoutine::fromExerciseTemplate(*base));
    }
    group.exercises = std::move(members);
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

} // namespace movara
