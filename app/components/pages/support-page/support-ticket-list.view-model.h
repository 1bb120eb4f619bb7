#pragma once

#include "models/message-thread.model.h"
#include "models/support-ticket.model.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;

namespace support {
/// The greeting an in-app reply may start with.
extern const char *const kReplyGreeting;
/// The fixed texts of the administrators' ticket list, by key; the key itself for an unknown one.
QString ticketText(const QString &key);
} // namespace support

/// The fixed texts of the ticket list for its views.
class SupportTicketTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString get(const QString &key) const { return support::ticketText(key); }
};

/// The administrators' live list of the 50 newest support tickets, with the in-app reply, its e-mail copy
/// and the thread of an earlier answer.
class SupportTicketListViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The console builds the ticket list")
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kLimit = 50;

    enum ReplyAction { AnonymousReply, ReplyInApp, OpenThread };
    Q_ENUM(ReplyAction)

    enum Role {
        AvatarUrlRole = Qt::UserRole + 1,
        SenderRole,
        DateTextRole,
        RepliedTextRole,
        SubjectRole,
        MessageRole,
        AttachmentsRole,
        ReplyActionRole,
    };

    struct Services {
        /// Follows the newest tickets (date descending, at most kLimit), each with its document id.
        std::function<std::unique_ptr<ListenerRegistration>(std::function<void(std::vector<SupportTicket>)> onTickets,
                                                            std::function<void(const std::exception &)> onError)>
            listenTickets;
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<QFuture<void>(const std::string &text, std::shared_ptr<SupportTicket> ticket)> sendInAppReply;
        std::function<QFuture<void>(const std::string &reply, const SupportTicket &ticket)> sendEmailCopy;
        std::function<QFuture<std::optional<MessageThread>>(const std::string &threadId)> getMessageThread;
        std::function<void(const MessageThread &thread)> openThread;
        std::function<void(const User &user)> openClient;
        /// Runs the work under the progress dialog, with the message or none when it is empty.
        std::function<QFuture<void>(QFuture<void> work, const QString &message)> whileBusy;
        std::function<void(const QString &text)> showSnackbar;
        std::function<void(const QString &title, const QString &text)> showAlert;
        std::function<void(const QString &title, const QString &text, const QString &error)> showError;
        std::function<void(const QString &text)> copyText;
        std::function<void(const QString &url)> launchUrl;
        std::string defaultAvatarUrl;
    };

    explicit SupportTicketListViewModel(Services services, QObject *parent = nullptr);
    ~SupportTicketListViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loaded() const { return m_loaded; }
    const std::vector<SupportTicket> &tickets() const { return m_tickets; }

    /// "Reply to " and the ticket's address (or "user").
    Q_INVOKABLE QString replyTitle(int row) const;
    Q_INVOKABLE void copyMessage(int row);
    Q_INVOKABLE void openSender(int row);
    /// Sends the reply when it is not blank; answers whether it was accepted (the dialog then closes).
    Q_INVOKABLE bool sendReply(int row, const QString &reply, bool addGreeting, bool sendEmailCopy);
    Q_INVOKABLE void openThread(int row);
    /// Opens the reply dialog for a ticket whose sender has an account.
    Q_INVOKABLE void requestReply(int row);
    Q_INVOKABLE void openAttachment(const QString &url);

signals:
    void loadedChanged();
    void replyRequested(int row);

private:
    void setTickets(std::vector<SupportTicket> tickets);
    void lookUp(const std::string &uid);
    const User *userOf(const SupportTicket &ticket) const;
    void finishReply(std::shared_ptr<SupportTicket> ticket, const std::string &text, const std::optional<std::string> &emailCopy);

    Services m_services;
    std::unique_ptr<ListenerRegistration> m_listener;
    std::vector<SupportTicket> m_tickets;
    std::map<std::string, std::optional<User>> m_users;
    std::set<std::string> m_lookups;
    bool m_loaded = false;
};

} // namespace movara
