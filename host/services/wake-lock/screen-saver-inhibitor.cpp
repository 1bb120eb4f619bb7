#include "host/services/wake-lock/screen-saver-inhibitor.h"

#include "logging/logging.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace movara::host {

namespace {

constexpr const char *kScreenSaverService = "org.freedesktop.ScreenSaver";
constexpr const char *kScreenSaverPath = "/org/freedesktop/ScreenSaver";
constexpr const char *kScreenSaverInterface = "org.freedesktop.ScreenSaver";
/// A screen saver that does not answer within this time is taken as absent, so that a call never hangs.
constexpr int kScreenSaverTimeoutMs = 3000;

const Logger &inhibitorLog()
{
    return Logger::named("ScreenSaverInhibitor");
}

QDBusMessage screenSaverCall(const char *method)
{
    return QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString appName, QDBusConnection bus)
    : m_appName(std::move(appName)), m_bus(std::move(bus))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    setEnabled(false);
}

bool ScreenSaverInhibitor::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return enabled;
    if (!m_bus.isConnected()) {
        inhibitorLog().warning("No session bus; the screen may turn off during the workout");
        return false;
    }
    if (!enabled) {
        QDBusMessage call = screenSaverCall("UnInhibit");
        call << *m_cookie;
        m_cookie.reset();
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, kScreenSaverTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            inhibitorLog().warning("The screen saver did not take back its inhibition: " + reply.errorMessage().toStdString());
        return false;
    }
    QDBusMessage call = screenSaverCall("Inhibit");
    call << m_appName << QStringLiteral("A workout is running");
    const QDBusReply<uint> reply = m_bus.call(call, QDBus::Block, kScreenSaverTimeoutMs);
    if (!reply.isValid()) {
        inhibitorLog().warning("The screen saver keeps its settings; the screen may turn off during the workout: "
                               + reply.error().message().toStdString());
        return false;
    }
    m_cookie = reply.value();
    return true;
}

} // namespace movara::host
