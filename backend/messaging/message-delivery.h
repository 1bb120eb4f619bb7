#pragma once

#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::backend {

class DocumentStore;
struct StoredDocument;

/// One delivered push message, as its device reads it.
struct PushMessage {
    std::string messageId;
    /// "title" and "body" of what to show; absent for a data-only message.
    std::optional<Json> notification;
    /// Text values for the App ("senderUid", "threadId").
    Json data = Json::object();
    int64_t sentTime = 0;

    Json toJson() const;
};

/// Push messages in place of the hosted push service: every device that asks gets a token, and each
/// token has a queue of its own that its device reads. Messages go to a user's devices through the tokens
/// that the user's document lists under "fcmTokens", so a device that signed out (and removed its entry)
/// gets nothing more for that user. Tokens are random and long, since holding one is what reads its queue.
///
/// Not thread-safe: the back end's worker owns it.
class MessageDelivery {
public:
    using Clock = std::function<int64_t()>;

    explicit MessageDelivery(const std::string &fileName, Clock clock = {});

    /// A new token with an empty queue.
    std::string issueToken();
    /// Forgets the token and drops its queue.
    void revokeToken(const std::string &token);
    bool isIssued(const std::string &token);

    /// Queues the message for one device; a token never issued or revoked gets nothing. False then.
    bool enqueue(const std::string &token, const PushMessage &message);
    /// Takes the oldest messages of the device's queue, at most limit of them.
    std::vector<PushMessage> take(const std::string &token, int limit = 100);

    /// Queues the message for every device of the user; gives the number of devices reached.
    int deliverToUser(DocumentStore &documents, const std::string &uid, const PushMessage &message);

    /// The push that a new chat message sends to the other participants of its thread; nothing for any
    /// other document. senderUid is who wrote the document (the signed-in caller), not what it claims.
    int deliverChatMessage(DocumentStore &documents, const std::string &senderUid, const StoredDocument &created);

private:
    SqliteDatabase m_db;
    Clock m_clock;
};

} // namespace movara::backend
