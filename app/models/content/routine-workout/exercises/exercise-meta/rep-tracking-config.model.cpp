#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-config.model.h"

namespace movara {

const json::FieldTable<RepTrackingConfig> RepTrackingConfig::kFields = {
    json::field("trackingJoint", &RepTrackingConfig::trackingJoint),
    json::field("flexedThreshold", &RepTrackingConfig::flexedThreshold),
    json::field("extendedThreshold", &RepTrackingConfig::extendedThreshold),
    json::field("isNegative", &RepTrackingConfig::isNegative),
    json::field("isStatic", &RepTrackingConfig::isStatic),
    json::field("startsFlexed", &RepTrackingConfig::startsFlexed),
    json::field("detectHyperextension", &RepTrackingConfig::detectHyperextension),
    json::field("gates", &RepTrackingConfig::gates)};

RepTrackingConfig RepTrackingConfig::fromJson(const Json &j)
{
    return json::fromFields<RepTrackingConfig>(j);
}

Json RepTrackingConfig::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
