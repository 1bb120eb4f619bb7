#include "components/shared/social/shared-content-route.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "models/assessment-form-template.model.h"

namespace movara {

std::optional<PageRouteInfo> sharedContentRoute(const QString &contentType, const std::string &id)
{
    if (contentType == QLatin1String("routine"))
        return RoutineRoute({.routine = {}, .routineId = id});
    if (contentType == QLatin1String("program"))
        return ProgramRoute({}, id);
    if (contentType == QLatin1String("schedule"))
        return ScheduleRoute(id, {.schedule = {}, .isResult = true});
    if (contentType == QLatin1String("preset"))
        return PresetRoute(id);
    if (contentType == QLatin1String("tutor"))
        return LectureRoute(id.empty() ? "missing" : id);
    if (contentType == QLatin1String("user"))
        return CoachClientRoute(id);
    return std::nullopt;
}

PageRouteInfo sharedAssessmentFormRoute(const AssessmentFormTemplate &formTemplate)
{
    return AssessmentFormRoute(formTemplate.toJson(), std::nullopt, true);
}

} // namespace movara
