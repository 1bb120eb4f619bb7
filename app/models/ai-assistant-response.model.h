#pragma once

#include "models/ai-cost-info.model.h"
#include "models/ai-usage-info.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The answer of one call of an assistant server function.
///
/// The functions client hands over plain JSON (object keys are already texts), so the answer's nested values
/// are kept as read.
struct AIAssistantResponse {
    std::string message = "No response";
    /// Kept for the next call, as the assistant returned it.
    std::vector<Json> conversationHistory;
    /// One JSON object per tool the assistant used, each with at least "name".
    std::vector<Json> toolCalls;
    std::optional<AIUsageInfo> usage;
    std::optional<int64_t> durationMs;
    std::optional<AICostInfo> cost;
    /// What the tools produced; a key ending in "_before" holds the state before a change.
    std::optional<Json> result;

    static AIAssistantResponse fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
