#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-gate.model.h"

namespace movara {

RepTrackingGate RepTrackingGate::fromJson(const Json &j)
{
    RepTrackingGate g;
    g.type = json::optString(j, "type");
    g.landmarks = json::optStringList(j, "landmarks");
    g.axis = json::optString(j, "axis");
    g.maxDeviation = json::optDouble(j, "maxDeviation");
    g.joint = json::optString(j, "joint");
    g.minAngle = json::optDouble(j, "minAngle");
    g.maxAngle = json::optDouble(j, "maxAngle");
    g.maxMovement = json::optDouble(j, "maxMovement");
    g.windowMs = json::optInt(j, "windowMs");
    return g;
}

Json RepTrackingGate::toJson() const
{
    Json j = Json::object();
    json::put(j, "type", type);
    json::put(j, "landmarks", landmarks);
    json::put(j, "axis", axis);
    json::put(j, "maxDeviation", maxDeviation);
    json::put(j, "joint", joint);
    json::put(j, "minAngle", minAngle);
    json::put(j, "maxAngle", maxAngle);
    json::put(j, "maxMovement", maxMovement);
    json::put(j, "windowMs", windowMs);
    return j;
}

} // namespace movara
