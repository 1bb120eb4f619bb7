#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"

namespace movara {

PersonalRecords PersonalRecords::fromJson(const Json &j)
{
    PersonalRecords r;
    r.maxWeight = json::optRecord<PersonalRecord>(j, "maxWeight");
    r.bestE1RmSet = json::optRecord<PersonalRecord>(j, "bestE1RmSet");
    r.avgE1RmSession = json::optRecord<PersonalRecord>(j, "avgE1RmSession");
    r.e1RmByRepRange = json::optRecordMap<PersonalRecord>(j, "e1RmByRepRange");
    r.repsAtWeight = json::optRecordMap<PersonalRecord>(j, "repsAtWeight");
    r.volumeSet = json::optRecord<PersonalRecord>(j, "volumeSet");
    r.volumeSession = json::optRecord<PersonalRecord>(j, "volumeSession");
    r.maxProgressionReached = json::optRecord<PersonalRecord>(j, "maxProgressionReached");
    r.progressionRecords = json::optRecordMap<ProgressionPersonalRecords>(j, "progressionRecords");
    return r;
}

Json PersonalRecords::toJson() const
{
    Json j = Json::object();
    json::putRecord(j, "maxWeight", maxWeight);
    json::putRecord(j, "bestE1RmSet", bestE1RmSet);
    json::putRecord(j, "avgE1RmSession", avgE1RmSession);
    json::putRecordMap(j, "e1RmByRepRange", e1RmByRepRange);
    json::putRecordMap(j, "repsAtWeight", repsAtWeight);
    json::putRecord(j, "volumeSet", volumeSet);
    json::putRecord(j, "volumeSession", volumeSession);
    json::putRecord(j, "maxProgressionReached", maxProgressionReached);
    json::putRecordMap(j, "progressionRecords", progressionRecords);
    return j;
}

} // namespace movara
