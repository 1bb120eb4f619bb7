#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

namespace movara {

Progression Progression::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    Progression p;
    p.readPresetFields(j);
    p.copiedExerciseValues = json::optBool(j, "copiedExerciseValues");
    p.progressionGoal = json::optInt(j, "progressionGoal");
    p.progressionPath = json::optString(j, "progressionPath");
    p.hint = json::optString(j, "hint");
    return p;
}

Json Progression::toJson() const
{
    Json j = Json::object();
    writePresetFields(j);
    json::put(j, "copiedExerciseValues", copiedExerciseValues);
    json::put(j, "progressionGoal", progressionGoal);
    json::put(j, "progressionPath", progressionPath);
    json::put(j, "hint", hint);
    return j;
}

} // namespace movara
