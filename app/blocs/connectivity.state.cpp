#include "blocs/connectivity.state.h"

#include "utils/future-start.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

ConnectivityState::ConnectivityState(IConnectivity &connectivity, QObject *parent)
    : QObject(parent), m_connectivity(connectivity)
{
    m_onlineSubject.add(true);
    whenDone(this, futureOf([this] { return m_connectivity.checkConnectivity(); }),
             [this](const ConnectivityResults &results) { update(results); },
             [](const std::exception &error) { log().warning(std::string("Connectivity check failed: ") + error.what()); });
    m_connectivity.onConnectivityChanged(this, [this](const ConnectivityResults &results) { update(results); });
}

bool ConnectivityState::isOnlineWith(const ConnectivityResults &results)
{
    return std::any_of(results.begin(), results.end(),
                       [](ConnectivityResult result) { return result != ConnectivityResult::none; });
}

void ConnectivityState::update(const ConnectivityResults &results)
{
    m_isOnline = isOnlineWith(results);
    m_onlineSubject.add(m_isOnline);
}

QFuture<bool> ConnectivityState::checkConnection()
{
    return thenFor<bool>(this, futureOf([this] { return m_connectivity.checkConnectivity(); }),
                         [this](ConnectivityResults results) {
                             update(results);
                             return m_isOnline;
                         });
}

} // namespace movara
