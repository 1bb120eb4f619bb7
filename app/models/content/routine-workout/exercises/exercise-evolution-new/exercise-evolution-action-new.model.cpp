#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-action-new.model.h"

namespace movara {

ExerciseEvolutionActionNew ExerciseEvolutionActionNew::fromJson(const Json &j)
{
    ExerciseEvolutionActionNew a;
    a.removeId = json::optString(j, "removeId");
    a.add = json::optRecord<ExercisePreset>(j, "add");
    a.removed = json::optRecord<ExercisePreset>(j, "removed");
    return a;
}

Json ExerciseEvolutionActionNew::toJson() const
{
    Json j = Json::object();
    json::put(j, "removeId", removeId);
    json::putRecord(j, "add", add);
    json::putRecord(j, "removed", removed);
    return j;
}

} // namespace movara
