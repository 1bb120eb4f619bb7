#pragma once

#include <QFuture>
#include <QObject>

#include <functional>
#include <vector>

namespace movara {

/// A kind of connection the device has; `none` stands for no connection at all.
enum class ConnectivityResult { wifi, ethernet, mobile, vpn, bluetooth, other, none };
using ConnectivityResults = std::vector<ConnectivityResult>;

/// The platform's connectivity service: the current connection types on request, and each change of them.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;
    virtual QFuture<ConnectivityResults> checkConnectivity() = 0;
    /// Calls the listener with every changed list (an unchanged list is not repeated) until the context
    /// object is destroyed.
    virtual void onConnectivityChanged(const QObject *context, std::function<void(const ConnectivityResults &)> listener) = 0;
};

/// The desktop's connectivity: the network information of the operating system, where Qt has a backend for
/// it. A back end served on this machine counts as a connection of type `other`, so that work against it
/// never waits for a network.
class ConnectivityClient : public QObject, public IConnectivity {
    Q_OBJECT
public:
    /// localBackend: the back end runs on this machine.
    explicit ConnectivityClient(bool localBackend, QObject *parent = nullptr);

    QFuture<ConnectivityResults> checkConnectivity() override;
    void onConnectivityChanged(const QObject *context, std::function<void(const ConnectivityResults &)> listener) override;

    /// What the operating system reports, mapped to connection types. Without network information (no Qt
    /// backend, or reachability unknown) nothing is known, and the connection counts as `other` rather than
    /// as absent.
    enum class Reachability { unknown, disconnected, local, site, online };
    enum class Medium { unknown, ethernet, cellular, wifi, bluetooth };
    static ConnectivityResults resultsFrom(bool informationAvailable, Reachability reachability, Medium medium,
                                           bool localBackend);

signals:
    void changed(const ConnectivityResults &results);

private:
    ConnectivityResults current() const;
    void update();

    bool m_localBackend;
    bool m_informationAvailable = false;
    ConnectivityResults m_last;
};

} // namespace movara
