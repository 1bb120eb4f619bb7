#pragma once

#include "host/services/notifications/notifier.h"

#include <QDBusConnection>
#include <QObject>

#include <map>

namespace movara::host {

/// The desktop's notification centre through the freedesktop notification interface on the session bus.
/// Without a bus or a notification server, notifications are logged as not shown and nothing fails.
class FreedesktopNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit FreedesktopNotifier(const QString &appName, QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QObject *parent = nullptr);

    void show(int id, const std::string &title, const std::string &body) override;
    void withdraw(int id) override;

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onClosed(uint serverId, uint reason);

private:
    QString m_appName;
    QDBusConnection m_bus;
    /// Our identifier to the server's, for the notifications the server still shows.
    std::map<int, uint> m_shown;
};

} // namespace movara::host
