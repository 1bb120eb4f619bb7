#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One chapter of a follow-along video.
struct WorkoutChapter {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<int64_t> startTimeInSec;
    std::optional<int64_t> durationInSec;

    /// The keys, in written order.
    static const json::FieldTable<WorkoutChapter> kFields;

    static WorkoutChapter fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
