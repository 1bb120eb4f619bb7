#pragma once

#include "host/services/storage/media-listener.h"

#include <QThread>

#include <functional>

namespace movara::host {

/// The media endpoints on a thread of their own. The interface thread may wait on them: Qt 6.4's media
/// player opens a video there, synchronously, and a server answering on that thread would never be asked,
/// so the App would hang as the player opens the first clip of the back end.
class MediaServerThread {
public:
    MediaServerThread(backend::media::MediaStore &store, std::function<QString()> refusal,
                      MediaHttpServer::SitePages sitePages = {});
    /// Stops listening and lets the server go on its own thread.
    ~MediaServerThread();
    MediaServerThread(const MediaServerThread &) = delete;
    MediaServerThread &operator=(const MediaServerThread &) = delete;

    /// Listens on 127.0.0.1 as MediaListener::start does, waiting until it does; the port, 0 when that fails.
    quint16 start(quint16 preferredPort = 0);

private:
    QThread m_thread;
    /// Lives on m_thread, which deletes it (or the server that holds it) as it finishes.
    MediaListener *m_listener;
};

} // namespace movara::host
