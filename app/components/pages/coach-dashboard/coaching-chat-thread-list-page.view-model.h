#pragma once

#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara::coaching {

/// The workspace's messages page: the conversations under the workspace's title bar, and "Message Clients",
/// which picks a client and selects the conversation with them in the list.
class CoachingChatThreadListPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The messages route makes it.")
    Q_PROPERTY(movara::ChatThreadListViewModel *threadList READ threadList CONSTANT)
public:
    /// Takes the list, which lives as long as this page.
    explicit CoachingChatThreadListPageViewModel(ChatThreadListViewModel *threadList, QObject *parent = nullptr)
        : QObject(parent), m_threadList(threadList)
    {
        if (m_threadList)
            m_threadList->setParent(this);
    }

    ChatThreadListViewModel *threadList() const { return m_threadList; }

    Q_INVOKABLE void messageClients()
    {
        if (m_threadList)
            m_threadList->startConversation();
    }

private:
    QPointer<ChatThreadListViewModel> m_threadList;
};

} // namespace movara::coaching
