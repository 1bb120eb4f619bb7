#include "models/content/routine-workout/exercises/exercise-status/progression-status.model.h"

namespace movara {

const json::FieldTable<ProgressionStatus> ProgressionStatus::kFields = {
    json::field("toggleInstructions", &ProgressionStatus::toggleInstructions),
    json::field("progressPercentage", &ProgressionStatus::progressPercentage),
    json::field("goalDescription", &ProgressionStatus::goalDescription)};

ProgressionStatus ProgressionStatus::fromJson(const Json &j)
{
    return json::fromFields<ProgressionStatus>(j);
}

Json ProgressionStatus::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
