#include "models/schedule/sequential-schedule.model.h"

namespace movara {

SequentialSchedule SequentialSchedule::fromJson(const Json &j)
{
    SequentialSchedule s;
    s.readScheduleFields(j);
    s.extras = readExtras(j);
    return s;
}

Json SequentialSchedule::toJson() const
{
    Json j = Json::object();
    writeScheduleFields(j);
    j["currentPhaseIndex"] = currentPhaseIndex;
    j["currentDayInCurrentPhase"] = currentDayInCurrentPhase;
    json::put(j, "uid", uid);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
