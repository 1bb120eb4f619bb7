#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A user's state on one progression of an exercise slot.
class ProgressionStatus {
public:
    /// Carried unchanged; nothing in the client reads it.
    std::optional<bool> toggleInstructions;
    /// A fraction from 0 to 1.
    std::optional<double> progressPercentage;
    std::optional<std::string> goalDescription;

    /// The keys, in written order.
    static const json::FieldTable<ProgressionStatus> kFields;

    static ProgressionStatus fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProgressionStatus &) const = default;
};

} // namespace movara
