#pragma once

#include "models/json.h"
#include "models/workout-category.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A named group of workout categories.
class WorkoutSuperCategory {
public:
    std::optional<int64_t> id;
    std::optional<std::string> name;
    std::optional<std::vector<WorkoutCategory>> categories;

    /// The keys, in written order.
    static const json::FieldTable<WorkoutSuperCategory> kFields;

    static WorkoutSuperCategory fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const WorkoutSuperCategory &) const = default;
};

} // namespace movara
