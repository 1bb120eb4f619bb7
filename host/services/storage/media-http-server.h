#pragma once

#include "backend/media/media-store.h"

#include <QAbstractHttpServer>
#include <QString>

#include <functional>

namespace movara::host {

/// The media endpoints on loopback: each request is handed to the media store and its answer written back;
/// "/search" is the address search over the places that ship with the program, "/org/<organisationId>/" an
/// organisation's public page.
/// Requests are answered on the server's thread, one at a time, in the order they arrive.
class MediaHttpServer : public QAbstractHttpServer {
public:
    /// Answers the organisations' public pages ("/org/..."); may wait for the back end's worker.
    using SitePages = std::function<backend::media::MediaResponse(const backend::media::MediaRequest &)>;

    /// refusal: "" while the data folder is ours, else why it is not; requests are then refused. Without
    /// sitePages the pages' paths are answered as any other path of the media store.
    MediaHttpServer(backend::media::MediaStore &store, std::function<QString()> refusal, SitePages sitePages = {},
                    QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void answerSearch(const QHttpServerRequest &request, QHttpServerResponder &responder);

    backend::media::MediaStore &m_store;
    std::function<QString()> m_refusal;
    SitePages m_sitePages;
};

} // namespace movara::host
