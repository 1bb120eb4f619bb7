#include "models/schedule/recurring-schedule-phase-requirement.model.h"

namespace movara {

const json::FieldTable<RecurringSchedulePhaseRequirement> RecurringSchedulePhaseRequirement::kFields = {
    json::required("progressionId", &RecurringSchedulePhaseRequirement::progressionId),
    json::required("pathId", &RecurringSchedulePhaseRequirement::pathId)};

RecurringSchedulePhaseRequirement RecurringSchedulePhaseRequirement::fromJson(const Json &j)
{
    return json::fromFields<RecurringSchedulePhaseRequirement>(j);
}

Json RecurringSchedulePhaseRequirement::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
