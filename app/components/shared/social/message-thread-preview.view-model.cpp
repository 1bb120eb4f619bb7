#include "components/shared/social/message-thread-preview.view-model.h"

#include "blocs/message-thread.state.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/social-texts.h"
#include "utils/when-done.h"

namespace movara {

MessageThreadPreviewModel::MessageThreadPreviewModel(QObject *parent) : QObject(parent)
{
    connect(&Messaging::current(), &Messaging::threadsChanged, this, [this] {
        if (m_complete)
            reload();
    });
}

QString MessageThreadPreviewModel::threadId() const
{
    return QString::fromStdString(m_thread ? m_thread->id : m_threadId);
}

void MessageThreadPreviewModel::setThreadId(const QString &id)
{
    if (id.toStdString() == m_threadId)
        return;
    m_threadId = id.toStdString();
    m_givenThread = false;
    emit threadIdChanged();
    if (m_complete)
        reload();
}

void MessageThreadPreviewModel::setPartnerUid(const QString &uid)
{
    if (uid.toStdString() == m_partnerUid)
        return;
    m_partnerUid = uid.toStdString();
    emit partnerUidChanged();
    if (m_complete) {
        loadPartner();
        if (m_findByPartner)
            reload();
    }
}

void MessageThreadPreviewModel::setFindByPartner(bool find)
{
    if (find == m_findByPartner)
        return;
    m_findByPartner = find;
    emit threadIdChanged();
    if (m_complete)
        reload();
}

void MessageThreadPreviewModel::setThread(const MessageThread &thread)
{
    m_thread = thread;
    m_threadId = thread.id;
    m_givenThread = true;
    emit threadIdChanged();
    if (m_complete)
        reload();
}

void MessageThreadPreviewModel::componentComplete()
{
    m_complete = true;
    loadPartner();
    reload();
}

void MessageThreadPreviewModel::loadPartner()
{
    if (m_partnerLoadedFor == m_partnerUid)
        return;
    m_partnerLoadedFor = m_partnerUid;
    m_partner.reset();
    emit changed();
    const std::string uid = m_partnerUid;
    whenDone(this, Messaging::current().getUser(uid),
             [this, uid](const std::optional<User> &user) {
                 if (uid != m_partnerUid)
                     return;
                 m_partner = user;
                 emit changed();
             },
             [](const std::exception &) {});
}

void MessageThreadPreviewModel::reload()
{
    const int generation = ++m_generation;
    MessageThreadState *threads = Messaging::current().messageThreads();
    if (m_givenThread && m_thread) {
        loadThreadParts(*m_thread, generation);
        return;
    }
    if (!threads) {
        m_thread.reset();
        m_latestAnswered = true;
        emit changed();
        return;
    }
    if (!m_findByPartner) {
        const MessageThread *cached = threads->cachedThread(m_threadId);
        m_thread = cached ? std::optional<MessageThread>(*cached) : std::nullopt;
        if (m_thread)
            loadThreadParts(*m_thread, generation);
        else
            m_latestAnswered = true;
        emit changed();
        return;
    }
    whenDone(this, threads->getMessageThreadForUser(m_partnerUid, true),
             [this, generation](const std::optional<MessageThread> &thread) {
                 if (generation != m_generation)
                     return;
                 m_thread = thread;
                 if (thread)
                     loadThreadParts(*thread, generation);
                 else
                     m_latestAnswered = true;
                 emit threadIdChanged();
                 emit changed();
             },
             [this, generation](const std::exception &) {
                 if (generation != m_generation)
                     return;
                 m_latestAnswered = true;
                 emit changed();
             });
}

void MessageThreadPreviewModel::loadThreadParts(const MessageThread &thread, int generation)
{
    MessageThreadState *threads = Messaging::current().messageThreads();
    // A placeholder thread has no messages to read yet: the row goes on saying nothing while it shimmers.
    if (thread.isSkeleton)
        return;
    if (!threads) {
        m_latestAnswered = true;
        emit changed();
        return;
    }
    whenDone(this, threads->getLatestMessage(thread),
             [this, generation](const Message &latest) {
                 if (generation != m_generation)
                     return;
                 m_latest = latest;
                 m_latestAnswered = true;
                 emit changed();
             },
             [this, generation](const std::exception &) {
                 // No message yet, or the read failed: the row says so.
                 if (generation != m_generation)
                     return;
                 m_latest.reset();
                 m_latestAnswered = true;
                 emit changed();
             });
    whenDone(this, threads->getUnreadCount(thread),
             [this, generation](int64_t unread) {
                 if (generation != m_generation)
                     return;
                 m_unreadCount = static_cast<int>(unread);
                 emit changed();
             },
             [this, generation](const std::exception &) {
                 if (generation != m_generation)
                     return;
                 m_unreadCount = 0;
                 emit changed();
             });
}

bool MessageThreadPreviewModel::isSkeleton() const
{
    return !m_thread || m_thread->isSkeleton || !m_partner;
}

QString MessageThreadPreviewModel::partnerName() const
{
    return social::partnerName(m_partner);
}

QString MessageThreadPreviewModel::partnerImageUrl() const
{
    return social::partnerImageUrl(m_partner);
}

QString MessageThreadPreviewModel::timeText() const
{
    return m_thread ? social::chatTime(m_thread->lastUpdate) : QString();
}

QString MessageThreadPreviewModel::latestText() const
{
    if (m_latest)
        return social::previewLine(*m_latest, Messaging::current().signedInUid());
    // Until the first read has answered the row says nothing, so that "No messages yet" never shows over a
    // thread that has messages; read again, it keeps what it showed until the new answer.
    return m_latestAnswered ? SocialText::noMessagesYet() : QString();
}

bool MessageThreadPreviewModel::showsReceipt() const
{
    return m_latest && Messaging::current().isAdmin();
}

bool MessageThreadPreviewModel::receiptRead() const
{
    return m_latest && social::readReceipt(*m_latest).read;
}

QString MessageThreadPreviewModel::receiptTooltip() const
{
    return m_latest ? social::readReceipt(*m_latest).tooltip : QString();
}

void MessageThreadPreviewModel::open()
{
    if (!m_thread || m_thread->isSkeleton)
        return;
    ChatOpening opening = m_opening;
    opening.thread = *m_thread;
    opening.showAppBar = true;
    Messaging::current().openChat(opening);
}

} // namespace movara

