#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// A label and value pair shown with an exercise.
struct LabelItem {
    std::string label;
    std::string value;

    /// Both keys are required strings.
    static LabelItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const LabelItem &) const = default;
};

} // namespace movara
