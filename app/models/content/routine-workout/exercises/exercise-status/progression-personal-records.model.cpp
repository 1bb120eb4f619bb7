#include "models/content/routine-workout/exercises/exercise-status/progression-personal-records.model.h"

namespace movara {

ProgressionPersonalRecords ProgressionPersonalRecords::fromJson(const Json &j)
{
    ProgressionPersonalRecords r;
    r.progressionId = json::optString(j, "progressionId");
    r.maxRepsSet = json::optRecord<PersonalRecord>(j, "maxRepsSet");
    r.maxRepsSession = json::optRecord<PersonalRecord>(j, "maxRepsSession");
    r.volumeSession = json::optRecord<PersonalRecord>(j, "volumeSession");
    return r;
}

Json ProgressionPersonalRecords::toJson() const
{
    Json j = Json::object();
    json::putRequired(j, "progressionId", progressionId);
    json::putRecord(j, "maxRepsSet", maxRepsSet);
    json::putRecord(j, "maxRepsSession", maxRepsSession);
    json::putRecord(j, "volumeSession", volumeSession);
    return j;
}

} // namespace movara
