#include "components/shared/social/messaging.singleton.h"

#include "blocs/message-thread.state.h"

#include <QJSEngine>

namespace movara {

namespace {

QPointer<Messaging> &messagingInstalled()
{
    static QPointer<Messaging> installed;
    return installed;
}

Messaging &messagingDefault()
{
    static Messaging *fallback = new Messaging(nullptr);
    return *fallback;
}

} // namespace

Messaging::Messaging(QObject *parent) : QObject(parent) {}

Messaging *Messaging::create(QQmlEngine *, QJSEngine *)
{
    Messaging *messaging = &current();
    QJSEngine::setObjectOwnership(messaging, QJSEngine::CppOwnership);
    return messaging;
}

void Messaging::install(Messaging *messaging)
{
    messagingInstalled() = messaging;
}

Messaging &Messaging::current()
{
    if (Messaging *installed = messagingInstalled())
        return *installed;
    return messagingDefault();
}

void Messaging::setServices(Services services)
{
    m_services = std::move(services);
    emit accountChanged();
}

void Messaging::setMessageThreads(MessageThreadState *threads)
{
    disconnect(m_threadsConnection);
    m_threads = threads;
    if (threads)
        m_threadsConnection = connect(threads, &MessageThreadState::threadsChanged, this, &Messaging::threadsChanged);
    emit threadsChanged();
}

std::optional<std::string> Messaging::signedInUid() const
{
    return m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
}

bool Messaging::isAdmin() const
{
    return m_services.isAdmin && m_services.isAdmin();
}

bool Messaging::isCoach() const
{
    return m_services.isCoach && m_services.isCoach();
}

QFuture<std::optional<User>> Messaging::getUser(const std::string &uid) const
{
    if (!m_services.getUser || uid.empty())
        return QtFuture::makeReadyFuture(std::optional<User>());
    return m_services.getUser(uid);
}

void Messaging::openChat(const ChatOpening &opening) const
{
    if (m_services.openChat)
        m_services.openChat(opening);
}

QFuture<void> Messaging::openExerciseSetNotePage(const SetNoteOpening &opening) const
{
    return m_services.openExerciseSetNotePage ? m_services.openExerciseSetNotePage(opening) : QtFuture::makeReadyFuture();
}

void Messaging::openWorkoutLog(const WorkoutThread &thread) const
{
    if (m_services.openWorkoutLog)
        m_services.openWorkoutLog(thread);
}

void Messaging::openLink(const QString &address) const
{
    if (m_services.openLink)
        m_services.openLink(address);
}

void Messaging::openContent(const QString &contentType, const QString &id) const
{
    if (m_services.openContent)
        m_services.openContent(contentType, id);
}

void Messaging::showError(const QString &title, const QString &message, const QString &error) const
{
    if (m_services.showError)
        m_services.showError(title, message, error);
}

} // namespace movara
