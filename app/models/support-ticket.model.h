#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A support request sent from the support page or from the assistant's report dialog.
struct SupportTicket {
    /// Not a JSON key: the document id, set by whoever read the ticket; replies need it.
    std::optional<std::string> id;
    std::optional<int64_t> date;
    /// "ai-assistant-report" for a report of an assistant answer.
    std::optional<std::string> subject;
    std::optional<std::string> email;
    std::optional<std::string> message;
    /// Unset for a ticket sent without signing in.
    std::optional<std::string> uid;
    std::optional<std::string> os;
    std::optional<std::vector<std::string>> attachments;
    /// The message thread in which support answered.
    std::optional<std::string> threadId;
    std::optional<int64_t> firstReplyAt;

    /// The keys, in written order.
    static const json::FieldTable<SupportTicket> kFields;

    static SupportTicket fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
