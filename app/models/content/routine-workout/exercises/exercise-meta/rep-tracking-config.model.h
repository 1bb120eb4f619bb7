#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-gate.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// How the camera counts the repetitions of an exercise.
struct RepTrackingConfig {
    std::optional<std::string> trackingJoint;
    std::optional<double> flexedThreshold;
    std::optional<double> extendedThreshold;
    std::optional<bool> isNegative;
    std::optional<bool> isStatic;
    std::optional<bool> startsFlexed;
    std::optional<bool> detectHyperextension;
    std::optional<std::vector<RepTrackingGate>> gates;

    /// The keys, in written order.
    static const json::FieldTable<RepTrackingConfig> kFields;

    static RepTrackingConfig fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
