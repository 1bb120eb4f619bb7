#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"

#include "components/pages/chat-page/chat-page.view-model.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara {

ChatThreadListViewModel::ChatThreadListViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The empty area's question is read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this,
            &ChatThreadListViewModel::accountChanged);
}

ChatThreadListViewModel::~ChatThreadListViewModel() = default;

QString ChatThreadListViewModel::selectConversationText() const
{
    auto *texts = Texts::instance().app()->chatThreadList();
    return showsStartConversation() ? texts->selectClientToViewMessages() : texts->selectConversationToViewMessages();
}

QString ChatThreadListViewModel::selectedThreadId() const
{
    return m_selected ? QString::fromStdString(m_selected->id) : QString();
}

void ChatThreadListViewModel::setSelectedThread(const MessageThread &thread)
{
    if (m_selected && m_selected->id == thread.id)
        return;
    m_selected = thread;
    // The conversation beside the list has its own thread state, which ends with its page.
    if (m_selectedChat)
        m_selectedChat->deleteLater();
    m_selectedChat = m_services.makeChat ? m_services.makeChat(thread, this) : nullptr;
    emit selectedChanged();
}

void ChatThreadListViewModel::tapThread(const QString &threadId, double windowWidth)
{
    const std::optional<MessageThread> thread = m_services.thread ? m_services.thread(threadId.toStdString()) : std::nullopt;
    if (!thread)
        return;
    if (isWide(windowWidth))
        setSelectedThread(*thread);
    else if (m_services.openPage)
        m_services.openPage(*thread);
}

void ChatThreadListViewModel::openFullScreen(const QString &threadId)
{
    const std::optional<MessageThread> thread = m_services.thread ? m_services.thread(threadId.toStdString()) : std::nullopt;
    if (thread && m_services.openPage)
        m_services.openPage(*thread);
}

void ChatThreadListViewModel::startConversation()
{
    if (!m_services.pickMember || !m_services.threadWith)
        return;
    whenDone(this, m_services.pickMember(),
             [this](const std::optional<User> &member) {
                 if (!member)
                     return;
                 whenDone(this, m_services.threadWith(member->uid),
                          [this](const std::optional<MessageThread> &thread) {
                              if (thread)
                                  setSelectedThread(*thread);
                          },
                          [](const std::exception &) {});
             },
             [](const std::exception &) {});
}

} // namespace movara
