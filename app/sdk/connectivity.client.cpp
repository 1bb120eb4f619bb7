#include "sdk/connectivity.client.h"

#include "sdk/network-information.loader.h"

#include <QNetworkInformation>

#include <algorithm>

namespace movara {

namespace {

ConnectivityClient::Reachability connectivityReachability(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected: return ConnectivityClient::Reachability::disconnected;
    case QNetworkInformation::Reachability::Local: return ConnectivityClient::Reachability::local;
    case QNetworkInformation::Reachability::Site: return ConnectivityClient::Reachability::site;
    case QNetworkInformation::Reachability::Online: return ConnectivityClient::Reachability::online;
    case QNetworkInformation::Reachability::Unknown: break;
    }
    return ConnectivityClient::Reachability::unknown;
}

ConnectivityClient::Medium connectivityMedium(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet: return ConnectivityClient::Medium::ethernet;
    case QNetworkInformation::TransportMedium::Cellular: return ConnectivityClient::Medium::cellular;
    case QNetworkInformation::TransportMedium::WiFi: return ConnectivityClient::Medium::wifi;
    case QNetworkInformation::TransportMedium::Bluetooth: return ConnectivityClient::Medium::bluetooth;
    case QNetworkInformation::TransportMedium::Unknown: break;
    }
    return ConnectivityClient::Medium::unknown;
}

} // namespace

ConnectivityClient::ConnectivityClient(bool localBackend, QObject *parent) : QObject(parent), m_localBackend(localBackend)
{
    m_last = current();
    // Reachability is the feature every Qt network backend offers; the medium comes with it where known.
    // Until the backend is loaded nothing is known, as without one.
    NetworkInformationLoader::whenLoaded(QNetworkInformation::Feature::Reachability, this, [this](QNetworkInformation *network) {
        if (!network)
            return;
        m_informationAvailable = true;
        connect(network, &QNetworkInformation::reachabilityChanged, this, &ConnectivityClient::update);
        connect(network, &QNetworkInformation::transportMediumChanged, this, &ConnectivityClient::update);
        update();
    });
}

ConnectivityResults ConnectivityClient::resultsFrom(bool informationAvailable, Reachability reachability, Medium medium,
                                                    bool localBackend)
{
    ConnectivityResults results;
    if (!informationAvailable || reachability == Reachability::unknown) {
        results.push_back(ConnectivityResult::other);
    } else if (reachability == Reachability::disconnected) {
        results.push_back(ConnectivityResult::none);
    } else {
        switch (medium) {
        case Medium::ethernet: results.push_back(ConnectivityResult::ethernet); break;
        case Medium::cellular: results.push_back(ConnectivityResult::mobile); break;
        case Medium::wifi: results.push_back(ConnectivityResult::wifi); break;
        case Medium::bluetooth: results.push_back(ConnectivityResult::bluetooth); break;
        case Medium::unknown: results.push_back(ConnectivityResult::other); break;
        }
    }
    if (localBackend && std::find(results.begin(), results.end(), ConnectivityResult::other) == results.end())
        results.push_back(ConnectivityResult::other);
    return results;
}

ConnectivityResults ConnectivityClient::current() const
{
    if (!m_informationAvailable)
        return resultsFrom(false, Reachability::unknown, Medium::unknown, m_localBackend);
    const QNetworkInformation *network = QNetworkInformation::instance();
    return resultsFrom(true, connectivityReachability(network->reachability()),
                       connectivityMedium(network->transportMedium()), m_localBackend);
}

void ConnectivityClient::update()
{
    ConnectivityResults next = current();
    if (next == m_last)
        return;
    m_last = std::move(next);
    emit changed(m_last);
}

QFuture<ConnectivityResults> ConnectivityClient::checkConnectivity()
{
    return QtFuture::makeReadyFuture(current());
}

void ConnectivityClient::onConnectivityChanged(const QObject *context,
                                               std::function<void(const ConnectivityResults &)> listener)
{
    connect(this, &ConnectivityClient::changed, context, std::move(listener));
}

} // namespace movara
