#include "models/schedule/sequential-schedule.model.h"

namespace movara {

SequentialSchedule SequentialSchedule::fromJson(const Json &j)
{
    SequentialSchedule s;
    // Absent keys give no value, also where the constructor has a default.
    json::readFields<Schedule>(j, s, kFields);
    s.uid = json::optString(j, "uid");
    s.extras = readExtras(j);
    return s;
}

Json SequentialSchedule::toJson() const
{
    Json j = Json::object();
    json::writeFields<Schedule>(j, *this, kFields);
    j["currentPhaseIndex"] = currentPhaseIndex;
    j["currentDayInCurrentPhase"] = currentDayInCurrentPhase;
    json::put(j, "uid", uid);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
