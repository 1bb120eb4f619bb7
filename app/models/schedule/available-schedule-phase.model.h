#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A phase that a program offers for inclusion.
class AvailableSchedulePhase {
public:
    std::optional<std::string> id;
    std::optional<std::string> subtitle;
    std::optional<std::string> title;
    std::optional<bool> includedInProgram;
    std::optional<bool> recommended;

    /// The keys, in written order.
    static const json::FieldTable<AvailableSchedulePhase> kFields;

    static AvailableSchedulePhase fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
