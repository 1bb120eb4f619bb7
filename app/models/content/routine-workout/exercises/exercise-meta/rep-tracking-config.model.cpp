#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-config.model.h"

namespace movara {

RepTrackingConfig RepTrackingConfig::fromJson(const Json &j)
{
    RepTrackingConfig c;
    c.trackingJoint = json::optString(j, "trackingJoint");
    c.flexedThreshold = json::optDouble(j, "flexedThreshold");
    c.extendedThreshold = json::optDouble(j, "extendedThreshold");
    c.isNegative = json::optBool(j, "isNegative");
    c.isStatic = json::optBool(j, "isStatic");
    c.startsFlexed = json::optBool(j, "startsFlexed");
    c.detectHyperextension = json::optBool(j, "detectHyperextension");
    c.gates = json::optList<RepTrackingGate>(j, "gates");
    return c;
}

Json RepTrackingConfig::toJson() const
{
    Json j = Json::object();
    json::put(j, "trackingJoint", trackingJoint);
    json::put(j, "flexedThreshold", flexedThreshold);
    json::put(j, "extendedThreshold", extendedThreshold);
    json::put(j, "isNegative", isNegative);
    json::put(j, "isStatic", isStatic);
    json::put(j, "startsFlexed", startsFlexed);
    json::put(j, "detectHyperextension", detectHyperextension);
    json::putList(j, "gates", gates);
    return j;
}

} // namespace movara
