#include "host/services/notifications/freedesktop-notifier.h"

#include "logging/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace movara::host {

namespace {

constexpr const char *kNotificationsService = "org.freedesktop.Notifications";
constexpr const char *kNotificationsPath = "/org/freedesktop/Notifications";
constexpr const char *kNotificationsInterface = "org.freedesktop.Notifications";

const Logger &notifierLog()
{
    return Logger::named("FreedesktopNotifier");
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(const QString &appName, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_appName(appName), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface, "ActionInvoked", this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface, "NotificationClosed", this,
                  SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::show(int id, const std::string &title, const std::string &body)
{
    if (!m_bus.isConnected()) {
        notifierLog().warning("No session bus; notification " + std::to_string(id) + " is not shown");
        return;
    }
    const auto shown = m_shown.find(id);
    QDBusMessage call = QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                                       kNotificationsInterface, "Notify");
    // The "default" action is what a click on the notification invokes.
    call << m_appName << uint(shown == m_shown.end() ? 0 : shown->second) << QString() << QString::fromStdString(title)
         << QString::fromStdString(body) << QStringList{"default", m_appName} << QVariantMap{} << int(-1);
    // Asynchronous, so that a notification server that hangs never holds the interface.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            notifierLog().warning("Notification " + std::to_string(id) + " is not shown: " +
                                  reply.error().message().toStdString());
            return;
        }
        m_shown[id] = reply.value();
    });
}

void FreedesktopNotifier::withdraw(int id)
{
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end() || !m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                                       kNotificationsInterface, "CloseNotification");
    call << shown->second;
    m_bus.call(call, QDBus::NoBlock);
    m_shown.erase(shown);
}

void FreedesktopNotifier::onActionInvoked(uint serverId, const QString &)
{
    for (const auto &[id, server] : m_shown)
        if (server == serverId) {
            activated(id);
            return;
        }
}

void FreedesktopNotifier::onClosed(uint serverId, uint)
{
    std::erase_if(m_shown, [serverId](const auto &entry) { return entry.second == serverId; });
}

} // namespace movara::host
