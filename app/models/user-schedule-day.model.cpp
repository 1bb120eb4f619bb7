#include "models/user-schedule-day.model.h"

namespace movara {

UserScheduleDay UserScheduleDay::fromJson(const Json &j)
{
    UserScheduleDay day;
    day.routineId = json::optString(j, "routineId");
    day.done = json::optBool(j, "done");
    day.isSkipped = json::optBool(j, "isSkipped");
    day.plannedForDate = json::reqInt(j, "plannedForDate");
    return day;
}

Json UserScheduleDay::toJson() const
{
    Json j = Json::object();
    json::put(j, "routineId", routineId);
    json::put(j, "done", done);
    json::put(j, "isSkipped", isSkipped);
    j["plannedForDate"] = plannedForDate;
    return j;
}

} // namespace movara
