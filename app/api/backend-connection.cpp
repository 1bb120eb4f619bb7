#include "api/backend-connection.h"

namespace movara {

BackendConnection::BackendConnection(embedding::BinaryMessenger &messenger)
    : m_auth(messenger), m_functions(messenger), m_remoteConfig(messenger),
      m_productAnalytics(messenger, "movara/product_analytics"), m_hostedAnalytics(messenger, "movara/analytics"),
      m_sessionAnalytics(messenger, "movara/session_analytics"), m_crashReporting(messenger, "movara/crash_reporting"),
      m_dataConnectChannel(messenger, dataconnect::ChannelTransport::kChannel), m_storage(messenger, "movara/storage")
{
    dataconnect::DataConnect::setTransport(&m_dataConnect);
    BackendClients &clients = backendClients();
    clients.auth = &m_auth;
    clients.functions = &m_functions;
    clients.remoteConfig = &m_remoteConfig;
    clients.productAnalytics = &m_productAnalytics;
    clients.hostedAnalytics = &m_hostedAnalytics;
    clients.sessionAnalytics = &m_sessionAnalytics;
    clients.crashReporting = &m_crashReporting;
    clients.storage = &m_storage;
}

BackendConnection::~BackendConnection()
{
    backendClients() = BackendClients{};
    dataconnect::DataConnect::setTransport(nullptr);
}

} // namespace movara
