#pragma once

#include "components/pages/chat-page/chat-page.view-model.h"
#include "models/message-thread.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {


/// The chat thread list with its master-detail layout: from 1200 pixels the tapped conversation opens beside
/// the list and is highlighted in it; narrower windows open it as a page of its own. A coach without any
/// conversation is offered to start one with a chosen client.
class ChatThreadListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the thread list's model.")
    /// The thread shown beside the list; empty for none.
    Q_PROPERTY(QString selectedThreadId READ selectedThreadId NOTIFY selectedChanged)
    /// The page of the selected conversation, made when it is selected; null for none.
    Q_PROPERTY(movara::ChatPageModel *selectedChat READ selectedChat NOTIFY selectedChanged)
    Q_PROPERTY(bool showsStartConversation READ showsStartConversation NOTIFY accountChanged)
    /// What the empty area beside the list asks for: a coach picks a client, an athlete a conversation.
    Q_PROPERTY(QString selectConversationText READ selectConversationText NOTIFY accountChanged)
public:
    /// The width from which a conversation opens beside the list.
    static constexpr double kWideWidth = 1200;

    struct Services {
        std::function<bool()> isCoach;
        /// The conversation as a page over the list.
        std::function<void(const MessageThread &thread)> openPage;
        /// The conversation's page for the area beside the list, with a thread state of its own.
        std::function<ChatPageModel *(const MessageThread &thread, QObject *parent)> makeChat;
        /// The thread by id among the signed-in user's.
        std::function<std::optional<MessageThread>(const std::string &id)> thread;
        /// The member picker; none when it is left without a choice.
        std::function<QFuture<std::optional<User>>()> pickMember;
        /// The thread shared with the member, prepared when there is none yet.
        std::function<QFuture<std::optional<MessageThread>>(const std::string &uid)> threadWith;
    };

    explicit ChatThreadListViewModel(Services services, QObject *parent = nullptr);
    ~ChatThreadListViewModel() override;

    Q_INVOKABLE static bool isWide(double windowWidth) { return windowWidth >= kWideWidth; }

    QString selectedThreadId() const;
    ChatPageModel *selectedChat() const { return m_selectedChat; }
    bool showsStartConversation() const { return m_services.isCoach && m_services.isCoach(); }
    QString selectConversationText() const;

    /// Makes the thread the one beside the list.
    void setSelectedThread(const MessageThread &thread);
    /// A row's tap: beside the list on a wide window, as a page otherwise.
    Q_INVOKABLE void tapThread(const QString &threadId, double windowWidth);
    /// A row's full-screen button: the conversation as a page over the list.
    Q_INVOKABLE void openFullScreen(const QString &threadId);
    /// Picks a client and selects the conversation with them.
    Q_INVOKABLE void startConversation();
    Q_INVOKABLE void refreshAccount() { emit accountChanged(); }

signals:
    void selectedChanged();
    void accountChanged();

private:
    Services m_services;
    std::optional<MessageThread> m_selected;
    QPointer<ChatPageModel> m_selectedChat;
};

} // namespace movara
