#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

namespace movara {

Progression Progression::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    Progression p;
    p.readProgressionFields(j);
    return p;
}

Json Progression::toJson() const
{
    Json j = Json::object();
    writeProgressionFields(j);
    return j;
}

void Progression::readProgressionFields(const Json &j)
{
    readPresetFields(j);
    copiedExerciseValues = json::optBool(j, "copiedExerciseValues");
    progressionGoal = json::optInt(j, "progressionGoal");
    progressionPath = json::optString(j, "progressionPath");
    hint = json::optString(j, "hint");
}

void Progression::writeProgressionFields(Json &j) const
{
    writePresetFields(j);
    json::put(j, "copiedExerciseValues", copiedExerciseValues);
    json::put(j, "progressionGoal", progressionGoal);
    json::put(j, "progressionPath", progressionPath);
    json::put(j, "hint", hint);
}

} // namespace movara
