#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara {

/// Token usage of one assistant answer.
struct AIUsageInfo {
    std::optional<int64_t> inputTokens;
    std::optional<int64_t> outputTokens;
    std::optional<int64_t> totalTokens;

    /// The keys, in written order.
    static const json::FieldTable<AIUsageInfo> kFields;

    static AIUsageInfo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
