#include "models/content/routine-workout/exercises/exercise-status/progression-status.model.h"

namespace movara {

ProgressionStatus ProgressionStatus::fromJson(const Json &j)
{
    ProgressionStatus s;
    s.toggleInstructions = json::optBool(j, "toggleInstructions");
    s.progressPercentage = json::optDouble(j, "progressPercentage");
    s.goalDescription = json::optString(j, "goalDescription");
    return s;
}

Json ProgressionStatus::toJson() const
{
    Json j = Json::object();
    json::put(j, "toggleInstructions", toggleInstructions);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    return j;
}

} // namespace movara
