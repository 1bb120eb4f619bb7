#include "models/support-ticket.model.h"

namespace movara {

const json::FieldTable<SupportTicket> SupportTicket::kFields = {
    json::field("date", &SupportTicket::date),
    json::field("subject", &SupportTicket::subject),
    json::field("email", &SupportTicket::email),
    json::field("message", &SupportTicket::message),
    json::field("uid", &SupportTicket::uid),
    json::field("os", &SupportTicket::os),
    json::field("attachments", &SupportTicket::attachments),
    json::field("threadId", &SupportTicket::threadId),
    json::field("firstReplyAt", &SupportTicket::firstReplyAt)};

SupportTicket SupportTicket::fromJson(const Json &j)
{
    return json::fromFields<SupportTicket>(j);
}

Json SupportTicket::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
