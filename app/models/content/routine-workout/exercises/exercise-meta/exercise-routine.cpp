#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"

namespace movara {

namespace {

// Written apart: a kind puts its transformations (and a group its members) between the two.
const json::FieldTable<ExerciseRoutine> kSetCounts = {json::field("sets", &ExerciseRoutine::sets),
                                                      json::field("minSets", &ExerciseRoutine::minSets),
                                                      json::field("maxSets", &ExerciseRoutine::maxSets)};
const json::FieldTable<ExerciseRoutine> kProgramMarks = {json::field("phaseIds", &ExerciseRoutine::phaseIds),
                                                         json::field("isFromAbility", &ExerciseRoutine::isFromAbility)};

} // namespace

void ExerciseRoutine::readPlanFields(const Json &j)
{
    json::readFields(j, *this, kSetCounts);
    exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    json::readFields(j, *this, kProgramMarks);
}

void ExerciseRoutine::writeSetCounts(Json &j) const
{
    json::writeFields(j, *this, kSetCounts);
}

void ExerciseRoutine::writeProgramMarks(Json &j) const
{
    json::writeFields(j, *this, kProgramMarks);
}

} // namespace movara
