#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// The cost of one assistant answer.
struct AICostInfo {
    /// US dollars.
    std::optional<double> totalUSD;
    /// The cost as shown to people.
    std::optional<std::string> formatted;

    /// The keys, in written order.
    static const json::FieldTable<AICostInfo> kFields;

    static AICostInfo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
