#include "notification-status.view-model.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <QGuiApplication>

namespace movara {

namespace {

NotificationStatusServices &installedNotificationStatusServices()
{
    static NotificationStatusServices services;
    return services;
}

} // namespace

NotificationStatusViewModel::NotificationStatusViewModel(QObject *parent)
    : NotificationStatusViewModel(installedNotificationStatusServices(), parent)
{
}

NotificationStatusViewModel::NotificationStatusViewModel(NotificationStatusServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (m_services.application)
        connect(m_services.application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    refresh();
}

void NotificationStatusViewModel::install(NotificationStatusServices services)
{
    installedNotificationStatusServices() = std::move(services);
}

void NotificationStatusViewModel::refresh()
{
    if (!m_services.getNotificationStatus)
        return;
    const QFuture<NotificationStatus> reading = failedOnThrow([this] { return m_services.getNotificationStatus(); });
    // An answer for a view that is gone is dropped with it.
    whenDone(
        this, reading,
        [this](NotificationStatus status) {
            if (m_status == status)
                return;
            m_status = status;
            emit statusChanged();
        },
        [](const std::exception &) {});
}

void NotificationStatusViewModel::openSettings()
{
    if (!m_services.openAppSettings)
        return;
    const QFuture<void> opening = failedOnThrow([this] { return m_services.openAppSettings(); });
    // The desktop may have no settings page for the app; the view stays as it is and says why in the log.
    whenDone(
        this, opening, [] {},
        [](const std::exception &error) { log().warning(std::string("Could not open the notification settings: ") + error.what()); });
}

} // namespace movara
