#pragma once

#include "api/backend-clients.h"

namespace movara {

/// The App's clients of the back-end services other than the documents over one messenger, installed as
/// the process-wide clients for as long as it lives.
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
};

} // namespace movara
