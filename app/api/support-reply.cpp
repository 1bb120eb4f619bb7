#include "api/support-reply.h"

#include "api/backend-clients.h"
#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"
#include "models/unique-id.h"
#include "utils/when-done.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace movara::support {

namespace {

/// Where the support functions are deployed.
constexpr const char *kSupportReplyRegion = "europe-west3";

std::string supportTrimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string supportWithoutQuery(const std::string &url)
{
    return url.substr(0, url.find('?'));
}

bool supportEndsWith(const std::string &text, const std::string &ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

std::string supportSubjectLabel(const std::optional<std::string> &subject)
{
    static const std::map<std::string, const char *> kKeys{
        {"support-program", "app.supportPage.subjectOptions.programSupport"},
        {"support-app", "app.supportPage.subjectOptions.appSupport"},
        {"bug", "app.supportPage.subjectOptions.bugReport"},
        {"feedback", "app.supportPage.subjectOptions.feedback"}};
    if (!subject)
        return {};
    const auto key = kKeys.find(*subject);
    if (key == kKeys.end())
        return *subject;
    return LocaleSettings::instance().currentTree().text(QString::fromUtf8(key->second)).toStdString();
}

std::string composeSeedBody(const SupportTicket &ticket)
{
    std::string body;
    for (const std::string &part : {supportSubjectLabel(ticket.subject), ticket.message.value_or("")}) {
        if (part.empty())
            continue;
        body += (body.empty() ? "" : "\n\n") + part;
    }
    return supportTrimmed(body);
}

std::string fileNameFromUrl(const std::string &url, size_t position)
{
    const std::string path = supportWithoutQuery(url);
    const std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    return name.empty() ? "support_attachment_" + std::to_string(position) : name;
}

std::string fileTypeFromUrl(const std::string &url)
{
    std::string path = supportWithoutQuery(url);
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char *ending : {".mp4", ".mov", ".webm"})
        if (supportEndsWith(path, ending))
            return "video";
    if (supportEndsWith(path, ".pdf"))
        return "pdf";
    for (const char *ending : {".jpg", ".jpeg", ".png", ".gif", ".webp", ".heic"})
        if (supportEndsWith(path, ending))
            return "image";
    return "file";
}

std::optional<std::vector<FileAttachment>> ticketAttachments(const SupportTicket &ticket)
{
    if (!ticket.attachments || ticket.attachments->empty())
        return std::nullopt;
    std::vector<FileAttachment> attachments;
    for (size_t i = 0; i < ticket.attachments->size(); ++i) {
        const std::string &url = (*ticket.attachments)[i];
        attachments.push_back(FileAttachment::fromUploadedFile(fileNameFromUrl(url, i), fileTypeFromUrl(url), url, generateUniqueId()));
    }
    return attachments;
}

QFuture<MessageThread> sendInAppSupportReply(const std::string &reply, std::shared_ptr<SupportTicket> ticket)
{
    const auto failed = [](const std::string &message) {
        return QtFuture::makeExceptionalFuture<MessageThread>(std::make_exception_ptr(std::runtime_error(message)));
    };
    if (!ticket->id)
        return failed("SupportTicket has no id \u2014 cannot link a thread back to it.");
    if (!ticket->uid)
        return failed("SupportTicket has no uid \u2014 anonymous tickets cannot be replied to in-app.");
    Json request{{"ticketId", *ticket->id}, {"replyBody", reply}, {"seedBody", composeSeedBody(*ticket)}};
    if (const auto attachments = ticketAttachments(*ticket)) {
        Json list = Json::array();
        for (const auto &attachment : *attachments)
            list.push_back(attachment.toJson());
        request["seedAttachments"] = list;
    }
    return functionsClient().call("sendSupportReply", request, std::nullopt, kSupportReplyRegion).then(continuationAnchor(), [ticket](const Json &answer) {
        MessageThread thread = MessageThread::fromJson(answer.at("thread"));
        ticket->threadId = thread.id;
        if (const Json first = answer.value("firstReplyAt", Json()); first.is_number_integer())
            ticket->firstReplyAt = first.get<int64_t>();
        return thread;
    });
}

QFuture<void> sendSupportReplyEmailCopy(const std::string &reply, const SupportTicket &ticket)
{
    if (!ticket.id)
        return QtFuture::makeExceptionalFuture<void>(
            std::make_exception_ptr(std::runtime_error("SupportTicket has no id \u2014 cannot email a reply copy.")));
    return functionsClient()
        .call("sendSupportReplyEmail", Json{{"ticketId", *ticket.id}, {"replyBody", reply}}, std::nullopt, kSupportReplyRegion)
        .then(continuationAnchor(), [](const Json &) {});
}

} // namespace movara::support
