#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// Progress towards the goal on one progression of an exercise.
class ProgressionEvolutionProgress {
public:
    std::optional<std::string> id;
    /// A fraction from 0 to 1.
    std::optional<double> progressPercentage;
    std::optional<std::string> goalDescription;

    /// The keys, in written order.
    static const json::FieldTable<ProgressionEvolutionProgress> kFields;

    static ProgressionEvolutionProgress fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
