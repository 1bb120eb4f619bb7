#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A browsable group of routines with its tile picture.
class WorkoutCategory {
public:
    std::optional<int64_t> id;
    std::optional<std::string> name;
    std::optional<std::string> tileImage;
    std::optional<std::vector<std::string>> routineIds;

    /// The keys, in written order.
    static const json::FieldTable<WorkoutCategory> kFields;

    static WorkoutCategory fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const WorkoutCategory &) const = default;
};

} // namespace movara
