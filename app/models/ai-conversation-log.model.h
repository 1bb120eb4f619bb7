#pragma once

#include "models/json.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A read-only view of one logged assistant conversation, written by the server. Every getter reads the
/// document data at the time of the call.
struct AiConversationLog {
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    /// The document id.
    std::string id;
    /// The document as read; an empty object when it has no data.
    Json data = Json::object();

    /// The record of a document at documentPath; data is null when the document has none.
    static AiConversationLog fromDoc(std::string_view documentPath, const Json &data);

    std::optional<std::string> userId() const;
    std::optional<std::string> organizationId() const;
    /// Name of the language model.
    std::optional<std::string> model() const;
    std::optional<std::string> provider() const;
    /// Name of the assistant instance.
    std::optional<std::string> assistantName() const;
    std::optional<Date> createdAt() const;
    std::optional<Date> updatedAt() const;
    /// One object per exchange.
    std::vector<Json> turns() const;
    size_t turnCount() const;
    /// The sum of the turns' costs in US dollars, or none when no turn has a cost.
    std::optional<double> totalCostUsd() const;
};

} // namespace movara
