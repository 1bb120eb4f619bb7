#include "backend/messaging/message-delivery.h"

#include "backend/documents/document-store.h"

#include <sodium.h>

#include <chrono>
#include <set>
#include <stdexcept>

namespace movara::backend {

namespace {

int64_t messagingNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string messagingRandomHex(size_t bytes)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

std::string messagingText(const Json &object, const char *key)
{
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string();
}

/// One line for the notification, as the thread lists show a message.
std::string messagingPreview(const Json &message)
{
    if (message.contains("body") && message["body"].is_string())
        return message["body"].get<std::string>();
    if (message.contains("referencingSetId") && !message["referencingSetId"].is_null())
        return "Completed Set Submission";
    if (message.contains("referenceWorkoutId") && !message["referenceWorkoutId"].is_null())
        return "Completed Workout Submission";
    if (message.contains("attachments") && message["attachments"].is_array() && !message["attachments"].empty())
        return "Attachment: " + messagingText(message["attachments"][0], "fileName");
    if (message.contains("contentAttachments") && message["contentAttachments"].is_array() &&
        !message["contentAttachments"].empty())
        return "Shared: " + messagingText(message["contentAttachments"][0], "name");
    return "...";
}

} // namespace

Json PushMessage::toJson() const
{
    Json json{{"messageId", messageId}, {"data", data}, {"sentTime", sentTime}};
    if (notification)
        json["notification"] = *notification;
    return json;
}

MessageDelivery::MessageDelivery(const std::string &fileName, Clock clock)
    : m_db(fileName), m_clock(clock ? std::move(clock) : Clock(messagingNowMs))
{
    m_db.createSchema("CREATE TABLE IF NOT EXISTS push_tokens (token TEXT PRIMARY KEY, issued INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS push_queue (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                      "token TEXT NOT NULL REFERENCES push_tokens(token) ON DELETE CASCADE, message TEXT NOT NULL);"
                      "CREATE INDEX IF NOT EXISTS push_queue_token ON push_queue(token, seq);");
}

std::string MessageDelivery::issueToken()
{
    const std::string token = messagingRandomHex(32);
    auto insert = m_db.prepared("INSERT INTO push_tokens (token, issued) VALUES (?, ?)");
    insert->bindAll({token, m_clock()}).run();
    return token;
}

void MessageDelivery::revokeToken(const std::string &token)
{
    SqliteTransaction transaction(m_db);
    m_db.prepared("DELETE FROM push_queue WHERE token = ?")->bind(token).run();
    m_db.prepared("DELETE FROM push_tokens WHERE token = ?")->bind(token).run();
    transaction.commit();
}

bool MessageDelivery::isIssued(const std::string &token)
{
    auto find = m_db.prepared("SELECT 1 FROM push_tokens WHERE token = ?");
    find->bind(token);
    return find->step();
}

bool MessageDelivery::enqueue(const std::string &token, const PushMessage &message)
{
    if (!isIssued(token))
        return false;
    m_db.prepared("INSERT INTO push_queue (token, message) VALUES (?, ?)")->bindAll({token, message.toJson().dump()}).run();
    return true;
}

std::vector<PushMessage> MessageDelivery::take(const std::string &token, int limit)
{
    std::vector<PushMessage> messages;
    SqliteTransaction transaction(m_db);
    int64_t last = -1;
    {
    auto select = m_db.prepared("SELECT seq, message FROM push_queue WHERE token = ? ORDER BY seq LIMIT ?");
    select->bindAll({token, int64_t(limit)});
    while (select->step()) {
        last = select->integer(0);
        const Json json = Json::parse(select->text(1));
        messages.push_back(PushMessage{
            .messageId = messagingText(json, "messageId"),
            .notification = json.contains("notification") ? std::optional<Json>(json["notification"]) : std::nullopt,
            .data = json.value("data", Json::object()),
            .sentTime = json.value("sentTime", int64_t(0)),
        });
    }
    }
    if (last >= 0)
        m_db.prepared("DELETE FROM push_queue WHERE token = ? AND seq <= ?")->bindAll({token, last}).run();
    transaction.commit();
    return messages;
}

int MessageDelivery::deliverToUser(DocumentStore &documents, const std::string &uid, const PushMessage &message)
{
    if (uid.empty() || uid.find('/') != std::string::npos)
        return 0;
    const auto user = documents.getAsServer("Users/" + uid);
    if (!user || !user->data.contains("fcmTokens") || !user->data["fcmTokens"].is_object())
        return 0;
    std::set<std::string> tokens;
    for (const auto &[device, token] : user->data["fcmTokens"].items())
        if (token.is_string())
            tokens.insert(token.get<std::string>());
    int reached = 0;
    for (const auto &token : tokens)
        reached += enqueue(token, message) ? 1 : 0;
    return reached;
}

int MessageDelivery::deliverChatMessage(DocumentStore &documents, const std::string &senderUid, const StoredDocument &created)
{
    // MessageThreads/{threadId}/Messages/{messageId}
    const std::string prefix = "MessageThreads/";
    if (senderUid.empty() || created.path.rfind(prefix, 0) != 0)
        return 0;
    const size_t threadEnd = created.path.find('/', prefix.size());
    if (threadEnd == std::string::npos || created.path.compare(threadEnd, 10, "/Messages/") != 0 ||
        created.path.find('/', threadEnd + 10) != std::string::npos)
        return 0;
    const std::string threadId = created.path.substr(prefix.size(), threadEnd - prefix.size());
    const auto thread = documents.getAsServer(prefix + threadId);
    if (!thread)
        return 0;
    std::set<std::string> recipients;
    for (const char *field : {"participantUids", "participants"})
        if (thread->data.contains(field) && thread->data[field].is_array())
            for (const auto &uid : thread->data[field])
                if (uid.is_string())
                    recipients.insert(uid.get<std::string>());
    if (!recipients.count(senderUid))
        return 0;
    recipients.erase(senderUid);

    const auto sender = documents.getAsServer("Users/" + senderUid);
    const std::string title = sender ? messagingText(sender->data, "username") : std::string();
    const PushMessage message{
        .messageId = created.id(),
        .notification = Json{{"title", title.empty() ? std::string("New message") : title}, {"body", messagingPreview(created.data)}},
        .data = Json{{"senderUid", senderUid}, {"threadId", threadId}},
        .sentTime = m_clock(),
    };
    int reached = 0;
    for (const auto &uid : recipients)
        reached += deliverToUser(documents, uid, message);
    return reached;
}

} // namespace movara::backend
