#pragma once

#include "models/json.h"
#include "models/workout-super-category.model.h"

#include <optional>
#include <vector>

namespace movara {

/// The grouping of routines into browsable categories.
class WorkoutCategoriesConfig {
public:
    std::optional<std::vector<WorkoutSuperCategory>> superCategories;

    /// The keys, in written order.
    static const json::FieldTable<WorkoutCategoriesConfig> kFields;

    static WorkoutCategoriesConfig fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const WorkoutCategoriesConfig &) const = default;
};

} // namespace movara
