#include "models/support-ticket.model.h"

namespace movara {

SupportTicket SupportTicket::fromJson(const Json &j)
{
    SupportTicket t;
    t.date = json::optInt(j, "date");
    t.subject = json::optString(j, "subject");
    t.email = json::optString(j, "email");
    t.message = json::optString(j, "message");
    t.uid = json::optString(j, "uid");
    t.os = json::optString(j, "os");
    t.attachments = json::optStringList(j, "attachments");
    t.threadId = json::optString(j, "threadId");
    t.firstReplyAt = json::optInt(j, "firstReplyAt");
    return t;
}

Json SupportTicket::toJson() const
{
    Json j = Json::object();
    json::put(j, "date", date);
    json::put(j, "subject", subject);
    json::put(j, "email", email);
    json::put(j, "message", message);
    json::put(j, "uid", uid);
    json::put(j, "os", os);
    json::put(j, "attachments", attachments);
    json::put(j, "threadId", threadId);
    json::put(j, "firstReplyAt", firstReplyAt);
    return j;
}

} // namespace movara
