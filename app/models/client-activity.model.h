#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One entry of a coach's feed of client activity.
class ClientActivity {
public:
    std::optional<std::string> id;
    /// "first_signup", "workout_completed", "program_started", "program_completed", "phase_completed",
    /// "new_lead", or another type.
    std::optional<std::string> activityType;
    std::optional<std::string> title;
    std::optional<std::string> description;
    /// The client concerned.
    std::optional<std::string> userId;
    std::optional<std::string> workoutId;
    std::optional<std::string> routineId;
    std::optional<std::string> programId;
    /// Details by type ("username", "workoutName", "email", ...).
    std::optional<Json> metadata;
    std::optional<std::string> organizationId;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> seenAt;
    std::optional<std::string> seenBy;
    /// A placeholder shown while the feed loads; not written.
    bool isSkeleton = false;

    /// "metadata" is written as the text of its JSON encoding, as the database row holds it.
    Json toJson() const;

    static ClientActivity skeleton();

    /// The entry's one-line text; none for an activity of another type without a title.
    std::optional<std::string> text() const;

    /// A detail of the metadata as text: a string as it is, another value in its JSON encoding.
    std::optional<std::string> metadataText(const char *key) const;

    bool operator==(const ClientActivity &) const = default;
};

} // namespace movara
