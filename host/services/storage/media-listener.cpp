#include "host/services/storage/media-listener.h"

#include <string>

namespace movara::host {

MediaListener::MediaListener(backend::media::MediaStore &store, std::function<QString()> refusal,
                             MediaHttpServer::SitePages sitePages)
    : m_store(store), m_refusal(std::move(refusal)), m_sitePages(std::move(sitePages))
{
}

quint16 MediaListener::start(quint16 preferredPort)
{
    if (preferredPort == 0 || !listen(QHostAddress::LocalHost, preferredPort))
        listen(QHostAddress::LocalHost, 0);
    const quint16 port = isListening() ? serverPort() : 0;
    if (port != 0)
        m_store.setBaseAddress("http://127.0.0.1:" + std::to_string(port));
    return port;
}

QObject *MediaListener::owner()
{
    return m_server ? static_cast<QObject *>(m_server) : this;
}

void MediaListener::incomingConnection(qintptr handle)
{
    if (!m_server) {
        // Bound before the connection is queued, so that the server takes this first one too.
        m_server = new MediaHttpServer(m_store, m_refusal, m_sitePages);
        m_server->bind(this);
        setParent(m_server);
    }
    QTcpServer::incomingConnection(handle);
}

} // namespace movara::host
