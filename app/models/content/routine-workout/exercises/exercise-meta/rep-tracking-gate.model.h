#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One extra condition that a repetition counted by the camera must meet.
struct RepTrackingGate {
    std::optional<std::string> type;
    std::optional<std::vector<std::string>> landmarks;
    std::optional<std::string> axis;
    std::optional<double> maxDeviation;
    std::optional<std::string> joint;
    std::optional<double> minAngle;
    std::optional<double> maxAngle;
    std::optional<double> maxMovement;
    std::optional<int64_t> windowMs;

    /// The keys, in written order.
    static const json::FieldTable<RepTrackingGate> kFields;

    static RepTrackingGate fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
