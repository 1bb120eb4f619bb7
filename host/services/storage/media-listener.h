#pragma once

#include "host/services/storage/media-http-server.h"

#include <QTcpServer>

#include <functional>

namespace movara::host {

/// The listening socket of the media endpoints, which makes their HTTP server at the first connection.
/// Making an HTTP server sets up the TLS library (several MiB of OpenSSL) although these endpoints speak plain
/// HTTP on loopback; a run that never fetches media never pays for it, and a start does not wait for it.
class MediaListener : public QTcpServer {
public:
    /// refusal: "" while the data folder is ours, else why it is not; requests are then refused.
    MediaListener(backend::media::MediaStore &store, std::function<QString()> refusal,
                  MediaHttpServer::SitePages sitePages = {});

    /// Listens on 127.0.0.1 on the preferred port when it is free, else on a free port, and tells the store its
    /// address; the port, 0 when listening failed.
    quint16 start(quint16 preferredPort = 0);

    /// The object that owns everything the endpoints made: the HTTP server once made (it holds this listener),
    /// else this listener.
    QObject *owner();

protected:
    void incomingConnection(qintptr handle) override;

private:
    backend::media::MediaStore &m_store;
    std::function<QString()> m_refusal;
    MediaHttpServer::SitePages m_sitePages;
    MediaHttpServer *m_server = nullptr;
};

} // namespace movara::host
