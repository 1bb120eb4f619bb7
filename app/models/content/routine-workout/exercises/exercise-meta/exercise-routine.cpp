#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"

namespace movara {

void ExerciseRoutine::readPlanFields(const Json &j)
{
    sets = json::optInt(j, "sets");
    minSets = json::optInt(j, "minSets");
    maxSets = json::optInt(j, "maxSets");
    exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    phaseIds = json::optStringList(j, "phaseIds");
    isFromAbility = json::optBool(j, "isFromAbility");
}

void ExerciseRoutine::writeSetCounts(Json &j) const
{
    json::put(j, "sets", sets);
    json::put(j, "minSets", minSets);
    json::put(j, "maxSets", maxSets);
}

void ExerciseRoutine::writeProgramMarks(Json &j) const
{
    json::put(j, "phaseIds", phaseIds);
    json::put(j, "isFromAbility", isFromAbility);
}

} // namespace movara
