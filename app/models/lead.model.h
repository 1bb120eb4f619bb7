#pragma once

#include "models/json.h"
#include "models/lifecycle-event.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The marketing record of one user: the user's lifecycle events and how the lead was followed up.
class Lead {
public:
    /// The user id; the document reader sets it from the document id.
    std::optional<std::string> id;
    std::optional<std::string> email;
    /// In the order stored.
    std::optional<std::vector<LifecycleEvent>> lifecycleEvents;
    /// Epoch milliseconds of the latest event that counts as an update.
    std::optional<int64_t> latestUpdateDate;
    std::optional<std::string> latestUpdateEvent;
    /// The latest update was marked as read in the lead views.
    std::optional<bool> latestUpdateSeen;
    std::optional<bool> completedFirst3Workouts;
    std::optional<bool> sentHappinessInquiryEmail;
    std::optional<std::string> contactedAtEvent;
    std::optional<int64_t> contactedDate;
    std::optional<std::string> terminatedStatus;
    std::optional<int64_t> terminatedDate;

    /// The keys, in written order.
    static const json::FieldTable<Lead> kFields;

    static Lead fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const Lead &) const = default;
};

} // namespace movara
