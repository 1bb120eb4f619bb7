#include "models/schedule/available-schedule-phase.model.h"

namespace movara {

const json::FieldTable<AvailableSchedulePhase> AvailableSchedulePhase::kFields = {
    json::field("id", &AvailableSchedulePhase::id),
    json::field("subtitle", &AvailableSchedulePhase::subtitle),
    json::field("title", &AvailableSchedulePhase::title),
    json::field("includedInProgram", &AvailableSchedulePhase::includedInProgram),
    json::field("recommended", &AvailableSchedulePhase::recommended)};

AvailableSchedulePhase AvailableSchedulePhase::fromJson(const Json &j)
{
    return json::fromFields<AvailableSchedulePhase>(j);
}

Json AvailableSchedulePhase::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
