#include "host/services/storage/media-server-thread.h"

namespace movara::host {

MediaServerThread::MediaServerThread(backend::media::MediaStore &store, std::function<QString()> refusal)
    : m_server(new MediaHttpServer(store, std::move(refusal)))
{
    m_thread.setObjectName(QStringLiteral("media endpoints"));
    m_server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

MediaServerThread::~MediaServerThread()
{
    m_thread.quit();
    m_thread.wait();
}

quint16 MediaServerThread::start(quint16 preferredPort)
{
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_server, [this, preferredPort] { return m_server->start(preferredPort); }, Qt::BlockingQueuedConnection, &port);
    return port;
}

} // namespace movara::host
