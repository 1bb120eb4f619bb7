#include "models/user-schedule-day.model.h"

namespace movara {

const json::FieldTable<UserScheduleDay> UserScheduleDay::kFields = {
    json::field("routineId", &UserScheduleDay::routineId),
    json::field("done", &UserScheduleDay::done),
    json::field("isSkipped", &UserScheduleDay::isSkipped),
    json::required("plannedForDate", &UserScheduleDay::plannedForDate)};

UserScheduleDay UserScheduleDay::fromJson(const Json &j)
{
    return json::fromFields<UserScheduleDay>(j);
}

Json UserScheduleDay::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
