#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One entry of the activity log kept about users (sign-ups, programs, finished workouts).
struct UserEvent {
    std::optional<std::string> id;
    std::optional<std::string> uid;
    std::optional<std::string> type;
    std::optional<Json> data;
    std::optional<int64_t> date;
    /// The stored key is spelled "affilateId"; set by the hosted services, like coachId and couponId.
    std::optional<std::string> affilateId;
    std::optional<std::string> coachId;
    std::optional<std::string> couponId;

    /// The keys, in written order.
    static const json::FieldTable<UserEvent> kFields;

    static UserEvent fromJson(const Json &j);
    Json toJson() const;

    /// A new event about the user, dated now, with a fresh id.
    static UserEvent create(std::string type, std::string uid, std::optional<Json> data = std::nullopt);
};

} // namespace movara
