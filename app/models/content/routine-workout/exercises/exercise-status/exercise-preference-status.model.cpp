#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"

namespace movara {

ExercisePreferenceStatus ExercisePreferenceStatus::fromJson(const Json &j)
{
    ExercisePreferenceStatus s;
    s.statuses = json::optRecordMap<AbilityExercisePreference>(j, "statuses");
    return s;
}

Json ExercisePreferenceStatus::toJson() const
{
    Json j = Json::object();
    json::putRecordMap(j, "statuses", statuses);
    return j;
}

} // namespace movara
