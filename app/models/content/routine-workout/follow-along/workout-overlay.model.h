#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// What an overlay shows; a stored value this program does not know reads as unknown.
enum class WorkoutOverlayType { trainer, equipment, countdown, unknown };

/// Something shown over a follow-along video for a time.
struct WorkoutOverlay {
    std::optional<std::string> id;
    std::optional<WorkoutOverlayType> type;
    std::optional<int64_t> startTimeInSec;
    std::optional<int64_t> durationInSec;
    std::optional<Json> data;

    static WorkoutOverlay fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
