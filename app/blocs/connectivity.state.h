#pragma once

#include "sdk/connectivity.client.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>

namespace movara {

/// Whether the device has any network connection: asks the platform's connectivity service once at start,
/// follows its changes for the life of the process, and answers an explicit check before work that needs
/// the back end.
class ConnectivityState : public QObject {
    Q_OBJECT
public:
    using Instance = StaticInstance<ConnectivityState>;

    explicit ConnectivityState(IConnectivity &connectivity, QObject *parent = nullptr);
    static ConnectivityState &instance() { return Instance::get(); }

    /// Asks the service for the current connection types and answers whether one of them is a connection.
    QFuture<bool> checkConnection();

    /// Online until the service first answers.
    bool isOnline() const { return m_isOnline; }
    /// Seeded with true; carries isOnline after every update, changed or not.
    LatestValue<bool> &onlineSubject() { return m_onlineSubject; }

    /// At least one type that is not `none`; an empty list is offline.
    static bool isOnlineWith(const ConnectivityResults &results);

private:
    void update(const ConnectivityResults &results);

    IConnectivity &m_connectivity;
    bool m_isOnline = true;
    LatestValue<bool> m_onlineSubject;
};

} // namespace movara
