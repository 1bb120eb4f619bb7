#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"

namespace movara {

const json::FieldTable<ExercisePreferenceStatus> ExercisePreferenceStatus::kFields = {
    json::field("statuses", &ExercisePreferenceStatus::statuses)};

ExercisePreferenceStatus ExercisePreferenceStatus::fromJson(const Json &j)
{
    return json::fromFields<ExercisePreferenceStatus>(j);
}

Json ExercisePreferenceStatus::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
