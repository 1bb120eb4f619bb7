#pragma once

#include "models/file-attachment.model.h"
#include "models/message-thread.model.h"
#include "models/support-ticket.model.h"

#include <QFuture>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Support's answers to tickets: in the app, in the chat with the ticket's author, and by e-mail. Both run as
// server functions that only an administrator may call.
namespace movara::support {

/// Posts the reply in the chat with the ticket's author (the first reply posts the ticket itself first) and
/// writes the thread and the time of the first reply into the ticket.
QFuture<MessageThread> sendInAppSupportReply(const std::string &reply, std::shared_ptr<SupportTicket> ticket);
/// Sends the reply to the ticket's author by e-mail.
QFuture<void> sendSupportReplyEmailCopy(const std::string &reply, const SupportTicket &ticket);

/// The display text of a subject code in the current language; the code itself for an unknown one, "" for none.
std::string supportSubjectLabel(const std::optional<std::string> &subject);
/// The subject's label and the message, an empty line apart.
std::string composeSeedBody(const SupportTicket &ticket);
/// One uploaded-file attachment per address of the ticket, none without addresses.
std::optional<std::vector<FileAttachment>> ticketAttachments(const SupportTicket &ticket);
std::string fileNameFromUrl(const std::string &url, size_t position);
/// "video", "pdf", "image" or "file", by the address's ending.
std::string fileTypeFromUrl(const std::string &url);

} // namespace movara::support
