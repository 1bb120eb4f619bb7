#include "models/content/routine-workout/follow-along/workout-overlay.model.h"

namespace movara {

namespace {

constexpr WireName<WorkoutOverlayType> kOverlayTypes[] = {
    {WorkoutOverlayType::trainer, "trainer"},
    {WorkoutOverlayType::equipment, "equipment"},
    {WorkoutOverlayType::countdown, "countdown"},
    {WorkoutOverlayType::unknown, "unknown"},
};

} // namespace

WorkoutOverlay WorkoutOverlay::fromJson(const Json &j)
{
    WorkoutOverlay o;
    o.id = json::optString(j, "id");
    if (const auto type = json::optString(j, "type"))
        o.type = enumFromWire(kOverlayTypes, *type).value_or(WorkoutOverlayType::unknown);
    o.startTimeInSec = json::optInt(j, "startTimeInSec");
    o.durationInSec = json::optInt(j, "durationInSec");
    o.data = json::optJsonObject(j, "data");
    return o;
}

Json WorkoutOverlay::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    if (type)
        j["type"] = enumToWire(kOverlayTypes, *type);
    json::put(j, "startTimeInSec", startTimeInSec);
    json::put(j, "durationInSec", durationInSec);
    json::put(j, "data", data);
    return j;
}

} // namespace movara
