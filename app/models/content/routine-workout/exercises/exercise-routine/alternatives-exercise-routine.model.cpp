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

} // namespace movara
