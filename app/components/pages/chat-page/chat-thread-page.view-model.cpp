#include "components/pages/chat-page/chat-thread-page.view-model.h"

#include "blocs/chat-thread.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/messaging.singleton.h"
#include "components/shared/social/social-texts.h"
#include "models/services/model-services.h"

namespace movara {

ChatThreadPageModel::ChatThreadPageModel(QObject *parent) : QObject(parent)
{
    connect(&Messaging::current(), &Messaging::accountChanged, this, &ChatThreadPageModel::changed);
}

void ChatThreadPageModel::setPage(ChatPageModel *page)
{
    if (page == m_page)
        return;
    disconnect(m_stateConnection);
    m_page = page;
    if (ChatThreadState *shown = state())
        m_stateConnection = connect(shown, &ChatThreadState::changed, this, &ChatThreadPageModel::changed);
    emit pageChanged();
    emit changed();
}

void ChatThreadPageModel::setRootMessageId(const QString &id)
{
    if (id == m_rootMessageId)
        return;
    m_rootMessageId = id;
    emit pageChanged();
}

void ChatThreadPageModel::setIsNested(bool nested)
{
    if (nested == m_isNested)
        return;
    m_isNested = nested;
    emit pageChanged();
    emit changed();
}

ChatThreadState *ChatThreadPageModel::state() const
{
    return m_page ? m_page->state() : nullptr;
}

QString ChatThreadPageModel::partnerName() const
{
    const ChatThreadState *shown = state();
    const auto &partner = shown ? shown->otherChatPartner() : std::nullopt;
    return partner && partner->username && !partner->username->empty() ? QString::fromStdString(*partner->username)
                                                                        : SocialText::noPartnerName();
}

QString ChatThreadPageModel::partnerImageUrl() const
{
    const ChatThreadState *shown = state();
    return social::partnerImageUrl(shown ? shown->otherChatPartner() : std::nullopt);
}

bool ChatThreadPageModel::titleTappable() const
{
    const ChatThreadState *shown = state();
    const Messaging &messaging = Messaging::current();
    return shown && shown->otherChatPartner() && (messaging.isCoach() || messaging.isAdmin());
}

bool ChatThreadPageModel::showsChevron() const
{
    const ChatThreadState *shown = state();
    return shown && shown->hasExerciseSelection() && shown->initialExercise();
}

bool ChatThreadPageModel::showsArchivedBanner() const
{
    // A partner still loading counts as not archived: the form shows until the partner is known.
    const ChatThreadState *shown = state();
    return shown && shown->otherChatPartner() && shown->otherChatPartner()->isArchived == true;
}

QString ChatThreadPageModel::openMessageId() const
{
    const ChatThreadState *shown = state();
    return shown && shown->focusedMessage() ? QString::fromStdString(shown->focusedMessage()->id) : QString();
}

QString ChatThreadPageModel::workoutId() const
{
    const ChatThreadState *shown = state();
    if (shown && shown->selectedWorkoutId())
        return QString::fromStdString(*shown->selectedWorkoutId());
    return m_page ? m_page->workoutThreadId() : QString();
}

void ChatThreadPageModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit pageChanged();
    emit changed();
}

bool ChatThreadPageModel::showsSidePanel() const
{
    return !m_isNested && m_windowWidth >= kSidePanelWidth && !openMessageId().isEmpty();
}

void ChatThreadPageModel::openPartner()
{
    if (ChatThreadState *shown = state(); shown && titleTappable())
        shown->navigateToCoachClientPage();
}

void ChatThreadPageModel::clearExerciseSelection()
{
    if (ChatThreadState *shown = state())
        shown->clearExerciseSelection();
}

} // namespace movara
