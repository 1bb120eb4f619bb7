#include "components/pages/support-page/support-ticket-list.view-model.h"

#include "components/pages/support-page/support-page.view-model.h"
#include "components/pages/support-page/ticket-attachments.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "sdk/document-database.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QPromise>
#include <QVariantMap>

namespace movara {

namespace support {

const char *const kReplyGreeting = "Hi, thanks for reaching out regarding your support request";

QString ticketText(const QString &key)
{
    // The greeting goes into the reply the user receives, so it stays the one the replies have always opened with.
    if (key == QLatin1String("greeting"))
        return QString::fromUtf8(kReplyGreeting);
    const QString text = currentTree().text(QStringLiteral("app.adminDashboard.tickets.") + key);
    return text.isEmpty() ? key : text;
}

} // namespace support

namespace {

QString dashIfNone(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QStringLiteral("-");
}

QString momentText(int64_t epochMs)
{
    return dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(epochMs));
}

/// What the e-mail copy's failure says: a server function's message (or its code), else the failure's text.
QString copyFailureText(const std::exception &error)
{
    if (const auto *platform = dynamic_cast<const embedding::PlatformException *>(&error))
        return QString::fromStdString(platform->message().value_or(platform->code()));
    return QString::fromUtf8(error.what());
}

} // namespace

SupportTicketListViewModel::SupportTicketListViewModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
    QPointer<SupportTicketListViewModel> self(this);
    m_listener = m_services.listenTickets(
        [self](std::vector<SupportTicket> tickets) {
            if (self)
                self->setTickets(std::move(tickets));
        },
        // A failing query leaves the spinner in place; there is no error text.
        [](const std::exception &error) { log().warning(std::string("Support tickets could not be followed: ") + error.what()); });
}

SupportTicketListViewModel::~SupportTicketListViewModel()
{
    if (m_listener)
        m_listener->cancel();
}

int SupportTicketListViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tickets.size());
}

QHash<int, QByteArray> SupportTicketListViewModel::roleNames() const
{
    return {{AvatarUrlRole, "avatarUrl"},     {SenderRole, "sender"},   {DateTextRole, "dateText"},
            {RepliedTextRole, "repliedText"}, {SubjectRole, "subject"}, {MessageRole, "message"},
            {AttachmentsRole, "attachments"}, {ReplyActionRole, "replyAction"}};
}

const User *SupportTicketListViewModel::userOf(const SupportTicket &ticket) const
{
    if (!ticket.uid)
        return nullptr;
    const auto found = m_users.find(*ticket.uid);
    return found == m_users.end() || !found->second ? nullptr : &*found->second;
}

QVariant SupportTicketListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_tickets.size()))
        return {};
    const SupportTicket &ticket = m_tickets[size_t(index.row())];
    const User *user = userOf(ticket);
    switch (role) {
    case AvatarUrlRole:
        return QString::fromStdString(user && user->userImageUrl ? *user->userImageUrl : m_services.defaultAvatarUrl);
    case SenderRole:
        return dashIfNone(ticket.email) + QStringLiteral(" (") + dashIfNone(user ? user->email : std::nullopt) + u')';
    case DateTextRole:
        return ticket.date ? momentText(*ticket.date) : QString();
    case RepliedTextRole:
        return ticket.firstReplyAt ? support::ticketText(QStringLiteral("replied")) + momentText(*ticket.firstReplyAt) : QString();
    case SubjectRole:
        return ticket.subject ? support::subjectLabel(*ticket.subject) : dashIfNone(ticket.subject);
    case MessageRole:
        return dashIfNone(ticket.message);
    case AttachmentsRole: {
        QVariantList attachments;
        for (const std::string &url : ticket.attachments.value_or(std::vector<std::string>{}))
            attachments.append(QVariantMap{{QStringLiteral("url"), QString::fromStdString(url)},
                                           {QStringLiteral("isImage"), support::isImageAttachment(url)},
                                           {QStringLiteral("icon"), QString::fromStdString(support::attachmentIcon(url))},
                                           {QStringLiteral("name"), QString::fromStdString(support::attachmentFileName(url))}});
        return attachments;
    }
    case ReplyActionRole:
        return int(!ticket.uid ? AnonymousReply : ticket.threadId ? OpenThread : ReplyInApp);
    default:
        return {};
    }
}

void SupportTicketListViewModel::setTickets(std::vector<SupportTicket> tickets)
{
    // The query is limited already; the cut keeps the list at its size whatever a reader hands over.
    if (tickets.size() > size_t(kLimit))
        tickets.resize(size_t(kLimit));
    beginResetModel();
    m_tickets = std::move(tickets);
    endResetModel();
    if (!m_loaded) {
        m_loaded = true;
        emit loadedChanged();
    }
    for (const SupportTicket &ticket : m_tickets)
        if (ticket.uid)
            lookUp(*ticket.uid);
}

void SupportTicketListViewModel::lookUp(const std::string &uid)
{
    if (!m_lookups.insert(uid).second)
        return;
    whenDone(
        this, m_services.getUser(uid),
        [this, uid](const std::optional<User> &user) {
            m_users[uid] = user;
            for (size_t row = 0; row < m_tickets.size(); ++row)
                if (m_tickets[row].uid == uid)
                    emit dataChanged(index(int(row)), index(int(row)), {AvatarUrlRole, SenderRole});
        },
        [this, uid](const std::exception &) { m_users[uid] = std::nullopt; });
}

QString SupportTicketListViewModel::replyTitle(int row) const
{
    if (row < 0 || row >= int(m_tickets.size()))
        return {};
    auto *texts = Texts::instance().app()->adminDashboard()->tickets();
    const auto &email = m_tickets[size_t(row)].email;
    return texts->replyTo(email ? QString::fromStdString(*email) : texts->someUser());
}

void SupportTicketListViewModel::copyMessage(int row)
{
    if (row >= 0 && row < int(m_tickets.size()))
        m_services.copyText(dashIfNone(m_tickets[size_t(row)].message));
}

void SupportTicketListViewModel::openSender(int row)
{
    if (row < 0 || row >= int(m_tickets.size()))
        return;
    // Also while the lookup still runs: there is no account to open yet.
    if (const User *user = userOf(m_tickets[size_t(row)]))
        m_services.openClient(*user);
    else
        m_services.showSnackbar(support::ticketText(QStringLiteral("userNotFound")));
}

bool SupportTicketListViewModel::sendReply(int row, const QString &reply, bool addGreeting, bool sendEmailCopy)
{
    const QString trimmed = reply.trimmed();
    if (trimmed.isEmpty() || row < 0 || row >= int(m_tickets.size()) || !m_tickets[size_t(row)].uid)
        return false;
    auto ticket = std::make_shared<SupportTicket>(m_tickets[size_t(row)]);
    const std::string text = addGreeting ? std::string(support::kReplyGreeting) + "\n\n" + trimmed.toStdString()
                                         : trimmed.toStdString();
    // The e-mail copy carries the reply without the greeting.
    finishReply(ticket, text, sendEmailCopy ? std::optional<std::string>(trimmed.toStdString()) : std::nullopt);
    return true;
}

void SupportTicketListViewModel::finishReply(std::shared_ptr<SupportTicket> ticket, const std::string &text,
                                             const std::optional<std::string> &emailCopy)
{
    // The chain runs on the application object: the progress dialog must close even when the console is
    // closed meanwhile.
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    auto copyError = std::make_shared<std::optional<QString>>();
    QObject *anchor = QCoreApplication::instance();
    auto sendEmailCopy = m_services.sendEmailCopy;
    whenDone(
        anchor, m_services.sendInAppReply(text, ticket),
        [anchor, done, copyError, ticket, emailCopy, sendEmailCopy] {
            if (!emailCopy) {
                done->finish();
                return;
            }
            whenDone(
                anchor, sendEmailCopy(*emailCopy, *ticket), [done] { done->finish(); },
                [done, copyError](const std::exception &error) {
                    log().severe(std::string("Error sending support reply email copy: ") + error.what());
                    *copyError = copyFailureText(error);
                    done->finish();
                });
        },
        [done](const std::exception &error) {
            done->setException(std::make_exception_ptr(std::runtime_error(error.what())));
            done->finish();
        });
    const bool copyAsked = emailCopy.has_value();
    whenDone(
        this, m_services.whileBusy(done->future(), support::ticketText(QStringLiteral("sendingReply"))),
        [this, copyError, copyAsked] {
            if (*copyError)
                m_services.showAlert(support::ticketText(QStringLiteral("replySent")),
                                     support::ticketText(QStringLiteral("copyFailed")) + **copyError);
            else
                m_services.showSnackbar(support::ticketText(copyAsked ? QStringLiteral("replySentEmailed") : QStringLiteral("replySent")));
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error sending in-app support reply: ") + error.what());
            m_services.showError(support::ticketText(QStringLiteral("failed")), support::ticketText(QStringLiteral("replyFailed")),
                                 QString::fromUtf8(error.what()));
        });
}

void SupportTicketListViewModel::openThread(int row)
{
    if (row < 0 || row >= int(m_tickets.size()) || !m_tickets[size_t(row)].threadId)
        return;
    const std::string threadId = *m_tickets[size_t(row)].threadId;
    auto thread = std::make_shared<std::optional<MessageThread>>();
    QFuture<void> lookup = m_services.getMessageThread(threadId).then([thread](const std::optional<MessageThread> &found) {
        *thread = found;
    });
    whenDone(
        this, m_services.whileBusy(lookup, QString()),
        [this, thread] {
            if (!*thread)
                m_services.showAlert(support::ticketText(QStringLiteral("threadNotFound")),
                                     support::ticketText(QStringLiteral("threadNotFoundText")));
            else
                m_services.openThread(**thread);
        },
        [this](const std::exception &error) {
            m_services.showError(support::ticketText(QStringLiteral("failed")),
                                 support::ticketText(QStringLiteral("openThreadFailed")), QString::fromUtf8(error.what()));
        });
}

void SupportTicketListViewModel::requestReply(int row)
{
    if (row >= 0 && row < int(m_tickets.size()) && m_tickets[size_t(row)].uid && !m_tickets[size_t(row)].threadId)
        emit replyRequested(row);
}

void SupportTicketListViewModel::openAttachment(const QString &url)
{
    // Attachment addresses are written by whoever sent the ticket: only web addresses leave the app.
    if (support::isOpenableAttachment(url.toStdString()))
        m_services.launchUrl(url);
    else
        log().warning("Refused to open a ticket attachment that is no web address");
}

} // namespace movara
