#include "models/schedule/recurring-schedule-phase-requirement.model.h"

namespace movara {

RecurringSchedulePhaseRequirement RecurringSchedulePhaseRequirement::fromJson(const Json &j)
{
    RecurringSchedulePhaseRequirement r;
    r.progressionId = json::reqString(j, "progressionId");
    r.pathId = json::reqString(j, "pathId");
    return r;
}

Json RecurringSchedulePhaseRequirement::toJson() const
{
    return Json{{"progressionId", progressionId}, {"pathId", pathId}};
}

} // namespace movara
