#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"

namespace movara {

ExerciseEvolutionProgress ExerciseEvolutionProgress::fromJson(const Json &j)
{
    ExerciseEvolutionProgress p;
    p.id = json::optString(j, "id");
    p.progressPercentage = json::optDouble(j, "progressPercentage");
    p.goalDescription = json::optString(j, "goalDescription");
    p.progressionStatuses = json::optRecordMap<ProgressionEvolutionProgress>(j, "progressionStatuses");
    return p;
}

Json ExerciseEvolutionProgress::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    json::putRecordMap(j, "progressionStatuses", progressionStatuses);
    return j;
}

} // namespace movara
