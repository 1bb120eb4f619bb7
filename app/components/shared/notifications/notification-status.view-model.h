#pragma once

#include "utils/notification-permission.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QGuiApplication;

namespace movara {

/// What the notification status views read and call; the composition root installs the App's.
struct NotificationStatusServices {
    std::function<QFuture<NotificationStatus>()> getNotificationStatus;
    /// Opens the app's page in the system settings; it may fail where the desktop has no such page.
    std::function<QFuture<void>()> openAppSettings;
    /// Whose return to the foreground makes the views read the permission again; none follows nothing.
    QGuiApplication *application = nullptr;
};

/// The notification permission as the status card and badge show it: read when made and again whenever
/// the app comes back to the foreground, so that the views go once notifications are allowed. Nothing is
/// known (and nothing shown) before the first answer; a failed read keeps what was known.
class NotificationStatusViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool denied READ isDenied NOTIFY statusChanged)
    Q_PROPERTY(bool known READ isKnown NOTIFY statusChanged)
public:
    /// Takes the installed services.
    explicit NotificationStatusViewModel(QObject *parent = nullptr);
    NotificationStatusViewModel(NotificationStatusServices services, QObject *parent = nullptr);

    static void install(NotificationStatusServices services);

    std::optional<NotificationStatus> status() const { return m_status; }
    bool isDenied() const { return m_status == NotificationStatus::denied; }
    bool isKnown() const { return m_status.has_value(); }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openSettings();

signals:
    void statusChanged();

private:
    NotificationStatusServices m_services;
    std::optional<NotificationStatus> m_status;
};

} // namespace movara
