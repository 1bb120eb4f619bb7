#include "host/services/storage/media-server-thread.h"

namespace movara::host {

MediaServerThread::MediaServerThread(backend::media::MediaStore &store, std::function<QString()> refusal,
                                     MediaHttpServer::SitePages sitePages)
    : m_listener(new MediaListener(store, std::move(refusal), std::move(sitePages)))
{
    m_thread.setObjectName(QStringLiteral("media endpoints"));
    m_listener->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_listener, [listener = m_listener] { listener->owner()->deleteLater(); });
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
        m_listener, [this, preferredPort] { return m_listener->start(preferredPort); }, Qt::BlockingQueuedConnection, &port);
    return port;
}

} // namespace movara::host
