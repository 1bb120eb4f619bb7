#include "models/schedule/available-schedule-phase.model.h"

namespace movara {

AvailableSchedulePhase AvailableSchedulePhase::fromJson(const Json &j)
{
    AvailableSchedulePhase p;
    p.id = json::optString(j, "id");
    p.subtitle = json::optString(j, "subtitle");
    p.title = json::optString(j, "title");
    p.includedInProgram = json::optBool(j, "includedInProgram");
    p.recommended = json::optBool(j, "recommended");
    return p;
}

Json AvailableSchedulePhase::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "subtitle", subtitle);
    json::put(j, "title", title);
    json::put(j, "includedInProgram", includedInProgram);
    json::put(j, "recommended", recommended);
    return j;
}

} // namespace movara
