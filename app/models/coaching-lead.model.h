#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// An enquiry that a visitor left through an organisation's contact or assessment form.
class CoachingLead {
public:
    /// The database row id; never written. An enquiry built from a feed entry has none.
    std::optional<std::string> id;
    std::optional<std::string> email;
    std::optional<std::string> message;
    /// Kind of enquiry, shown unchanged.
    std::optional<std::string> type;
    /// The assessment form template the visitor filled.
    std::optional<std::string> assessmentId;
    /// The visitor's filled form; none when the enquiry came through the contact form.
    std::optional<std::string> assessmentSubmissionId;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;

    Json toJson() const;

    bool operator==(const CoachingLead &) const = default;
};

} // namespace movara
