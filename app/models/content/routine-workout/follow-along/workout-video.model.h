#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The video of a follow-along workout.
struct WorkoutVideo {
    std::optional<std::string> videoId;
    std::optional<std::string> videoUrl;
    std::optional<std::string> thumbnailUrl;
    std::optional<int64_t> durationInSec;
    std::optional<std::string> mediaType;

    /// The keys, in written order.
    static const json::FieldTable<WorkoutVideo> kFields;

    static WorkoutVideo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
