#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/unique-id.h"

namespace movara {

AlternativesExerciseRoutine::AlternativesExerciseRoutine()
{
    id = generateUniqueId();
}

AlternativesExerciseRoutine AlternativesExerciseRoutine::fromJson(const Json &j)
{
    json::NestingGuard guard("exercises");
    AlternativesExerciseRoutine group;
    group.readExerciseFields(j);
    group.readPlanFields(j);
    group.note = json::optString(j, "note");
    group.createdBy = json::optString(j, "createdBy");
    group.selectedExercise = json::optInt(j, "selectedExercise");
    group.journeyGoalIds = json::optStringList(j, "journeyGoalIds");
    group.exerciseExplanations = json::optStringList(j, "exerciseExplanations");
    group.exercises = requiredExerciseList(j, "exercises");
    return group;
}

Json AlternativesExerciseRoutine::toJson() const
{
    Json j = Json::object();
    writeExerciseFields(j);
    writeSetCounts(j);
    json::put(j, "note", note);
    json::put(j, "createdBy", createdBy);
    json::put(j, "selectedExercise", selectedExercise);
    json::put(j, "journeyGoalIds", journeyGoalIds);
    json::put(j, "exerciseExplanations", exerciseExplanations);
    json::put(j, "exerciseTransformations", exerciseTransformationToJson(exerciseTransformations));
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

} // namespace movara
