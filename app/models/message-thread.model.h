#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One conversation between users, above all between an athlete and the coach.
struct MessageThread {
    std::string id;
    std::optional<std::string> creatorUid;
    std::optional<std::string> recipientUid;
    /// The thread listeners select threads by this list.
    std::optional<std::vector<std::string>> participantUids;
    std::optional<int64_t> createdAt;
    /// Time of the last sent message; threads are listed newest first by it.
    std::optional<int64_t> lastUpdate;
    /// The organisation whose workspace lists the thread.
    std::optional<std::string> organizationId;
    /// Not a JSON key: a loading placeholder.
    bool isSkeleton = false;

    /// The keys, in written order.
    static const json::FieldTable<MessageThread> kFields;

    static MessageThread fromJson(const Json &j);
    Json toJson() const;

    /// A new thread between two users, either of whom may be unknown; lastUpdate stays unset until the
    /// first message is sent.
    static MessageThread create(const std::optional<std::string> &creatorUid,
                                const std::optional<std::string> &recipientUid);
    /// The placeholder shown while threads load.
    static MessageThread skeleton();
};

} // namespace movara
