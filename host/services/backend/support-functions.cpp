// The server functions of support: answering a ticket in the app and by e-mail, for administrators only.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/documents/document-query.h"

#include <chrono>

namespace movara::host {

using backend::BackendError;
using backend::DocumentWrite;
using backend::Json;

namespace {

std::string supportFunctionText(const Json &data, const char *key)
{
    if (!data.is_object() || !data.contains(key) || !data[key].is_string())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed");
    return data[key].get<std::string>();
}

int64_t supportNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

std::string BackendHost::requireAdministrator(const std::string &caller)
{
    if (caller.empty())
        throw BackendError("unauthenticated", "sign in first");
    const auto user = documents().get(caller, "Users/" + caller);
    if (!user || user->data.value("isAdmin", Json()) != true)
        throw BackendError(backend::errorCodes::permissionDenied, "only support staff may do this");
    return caller;
}

backend::StoredDocument BackendHost::supportTicket(const std::string &ticketId)
{
    if (ticketId.empty() || ticketId.find('/') != std::string::npos || ticketId == "." || ticketId == "..")
        throw BackendError(backend::errorCodes::invalidArgument, "not a ticket id");
    auto ticket = documents().getAsServer("SupportTickets/" + ticketId);
    if (!ticket)
        throw BackendError(backend::errorCodes::notFound, "no such ticket");
    return *ticket;
}

void BackendHost::registerSupportFunctions(backend::FunctionRegistry &registry)
{
    // Posts the reply in the chat between the support member and the ticket's author; the first reply first
    // posts the ticket itself, at the ticket's time, so that the chat reads in order.
    registry.add("sendSupportReply", [this](const Json &data, const std::string &caller) {
        const std::string staff = requireAdministrator(caller);
        const std::string reply = supportFunctionText(data, "replyBody");
        const std::string ticketId = supportFunctionText(data, "ticketId");
        const backend::StoredDocument ticket = supportTicket(ticketId);
        const Json author = ticket.data.value("uid", Json());
        if (!author.is_string() || author.get<std::string>().empty())
            throw BackendError("failed-precondition", "anonymous tickets cannot be replied to in-app");
        const std::string authorUid = author.get<std::string>();
        if (authorUid == staff)
            throw BackendError("failed-precondition", "Could not find or create message thread for user " + authorUid + ".");
        const int64_t now = supportNowMs();

        std::optional<Json> thread;
        const auto threads = documents().query(staff, backend::DocumentQuery::fromJson(Json{
            {"collection", "MessageThreads"},
            {"where", Json::array({Json{{"field", "participantUids"}, {"op", "array-contains"}, {"value", staff}}})}}));
        for (const auto &candidate : threads) {
            const Json participants = candidate.data.value("participantUids", Json::array());
            if (participants.is_array() && std::find(participants.begin(), participants.end(), Json(authorUid)) != participants.end()) {
                thread = candidate.data;
                (*thread)["id"] = candidate.id();
                break;
            }
        }
        if (!thread)
            thread = Json{{"id", backend::DocumentStore::generateId()}, {"creatorUid", staff}, {"recipientUid", authorUid},
                          {"participantUids", Json::array({staff, authorUid})}, {"createdAt", now}};
        (*thread)["lastUpdate"] = now;
        const std::string threadId = (*thread)["id"].get<std::string>();
        const std::string threadPath = "MessageThreads/" + threadId;

        const bool firstReply = !ticket.data.contains("threadId") || ticket.data["threadId"].is_null();
        std::vector<DocumentWrite> writes{{DocumentWrite::Kind::set, threadPath, *thread, false}};
        const auto message = [&](const std::string &from, const std::string &to, const Json &body, int64_t sendAt, const Json &attachments) {
            const std::string id = backend::DocumentStore::generateId();
            Json m{{"id", id}, {"sendAt", sendAt}, {"sendByUid", from}, {"sendToUid", to}, {"readByUids", Json::array({from})},
                   {"body", body}};
            if (!attachments.is_null())
                m["attachments"] = attachments;
            writes.push_back({DocumentWrite::Kind::set, threadPath + "/Messages/" + id, m, false});
        };
        if (firstReply) {
            const Json date = ticket.data.value("date", Json());
            message(authorUid, staff, supportFunctionText(data, "seedBody"), date.is_number_integer() ? date.get<int64_t>() : now,
                    data.value("seedAttachments", Json()));
        }
        message(staff, authorUid, reply, now, Json());
        Json ticketUpdate{{"threadId", threadId}};
        if (firstReply)
            ticketUpdate["firstReplyAt"] = now;
        writes.push_back({DocumentWrite::Kind::set, "SupportTickets/" + ticketId, ticketUpdate, true});
        documents().commitAsServer(writes);
        Json answer{{"thread", *thread}, {"threadId", threadId}};
        if (firstReply)
            answer["firstReplyAt"] = now;
        else
            answer["firstReplyAt"] = ticket.data.value("firstReplyAt", Json());
        return answer;
    });
    // The reply by e-mail to the ticket's address, or to the account's when the ticket names none.
    registry.add("sendSupportReplyEmail", [this](const Json &data, const std::string &caller) {
        requireAdministrator(caller);
        const std::string reply = supportFunctionText(data, "replyBody");
        const backend::StoredDocument ticket = supportTicket(supportFunctionText(data, "ticketId"));
        std::string address;
        if (const Json email = ticket.data.value("email", Json()); email.is_string())
            address = email.get<std::string>();
        if (address.empty())
            if (const Json uid = ticket.data.value("uid", Json()); uid.is_string())
                if (const auto account = accounts().account(uid.get<std::string>()))
                    address = account->email;
        if (address.empty())
            throw BackendError("failed-precondition", "the ticket has no e-mail address");
        accounts().writeMail(address, "Re: your support request", reply);
        return Json{{"sent", true}};
    });
}

} // namespace movara::host
