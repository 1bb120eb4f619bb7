#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-gate.model.h"

namespace movara {

const json::FieldTable<RepTrackingGate> RepTrackingGate::kFields = {
    json::field("type", &RepTrackingGate::type),
    json::field("landmarks", &RepTrackingGate::landmarks),
    json::field("axis", &RepTrackingGate::axis),
    json::field("maxDeviation", &RepTrackingGate::maxDeviation),
    json::field("joint", &RepTrackingGate::joint),
    json::field("minAngle", &RepTrackingGate::minAngle),
    json::field("maxAngle", &RepTrackingGate::maxAngle),
    json::field("maxMovement", &RepTrackingGate::maxMovement),
    json::field("windowMs", &RepTrackingGate::windowMs)};

RepTrackingGate RepTrackingGate::fromJson(const Json &j)
{
    return json::fromFields<RepTrackingGate>(j);
}

Json RepTrackingGate::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
