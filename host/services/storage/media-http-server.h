#pragma once

#include "backend/media/media-store.h"

#include <QAbstractHttpServer>
#include <QString>

#include <functional>

namespace movara::host {

/// The media endpoints on loopback: each request is handed to the media store and its answer written back;
/// "/search" is the address search over the places that ship with the program.
/// Requests are answered on the server's thread, one at a time, in the order they arrive.
class MediaHttpServer : public QAbstractHttpServer {
public:
    /// refusal: "" while the data folder is ours, else why it is not; requests are then refused.
    MediaHttpServer(backend::media::MediaStore &store, std::function<QString()> refusal, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void answerSearch(const QHttpServerRequest &request, QHttpServerResponder &responder);

    backend::media::MediaStore &m_store;
    std::function<QString()> m_refusal;
};

} // namespace movara::host
