#include "models/content/routine-workout/exercises/exercise-evolution-new/progression-evolution-progress.model.h"

namespace movara {

ProgressionEvolutionProgress ProgressionEvolutionProgress::fromJson(const Json &j)
{
    ProgressionEvolutionProgress p;
    p.id = json::optString(j, "id");
    p.progressPercentage = json::optDouble(j, "progressPercentage");
    p.goalDescription = json::optString(j, "goalDescription");
    return p;
}

Json ProgressionEvolutionProgress::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    return j;
}

} // namespace movara
