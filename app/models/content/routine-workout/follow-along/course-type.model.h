#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The kind of course of a follow-along routine.
struct CourseType {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> localizedName;

    /// The keys, in written order.
    static const json::FieldTable<CourseType> kFields;

    static CourseType fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
