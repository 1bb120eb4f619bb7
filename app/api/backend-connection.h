#pragma once

#include "api/backend-clients.h"
#include "sdk/data-connect.h"

namespace movara {

/// The App's clients of the back-end services other than the documents over one messenger, and the
/// relational database client's transport, installed as the process-wide clients for as long as it lives.
class BackendConnection {
public:
    explicit BackendConnection(embedding::BinaryMessenger &messenger);
    ~BackendConnection();
    BackendConnection(const BackendConnection &) = delete;
    BackendConnection &operator=(const BackendConnection &) = delete;

    AuthClient &auth() { return m_auth; }
    FunctionsClient &functions() { return m_functions; }
    RemoteConfigClient &remoteConfig() { return m_remoteConfig; }

private:
    AuthClient m_auth;
    FunctionsClient m_functions;
    RemoteConfigClient m_remoteConfig;
    ServiceChannel m_productAnalytics;
    ServiceChannel m_hostedAnalytics;
    ServiceChannel m_sessionAnalytics;
    ServiceChannel m_crashReporting;
    ServiceChannel m_dataConnectChannel;
    ServiceChannel m_storage;
    /// The transport of the relational database's handles, installed for as long as this connection lives.
    dataconnect::ChannelTransport m_dataConnect{m_dataConnectChannel};
};

} // namespace movara
