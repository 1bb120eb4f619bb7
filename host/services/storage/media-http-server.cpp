#include "host/services/storage/media-http-server.h"

#include "backend/geocoding/gazetteer.h"
#include "backend/landing/landing-site.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QUrlQuery>

namespace movara::host {

using backend::media::MediaRequest;
using backend::media::MediaResponse;

namespace {

std::string mediaHttpMethod(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "UNKNOWN";
    }
}

void mediaHttpWrite(QHttpServerResponder &responder, const MediaResponse &response)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(response.status);
    responder.writeStatusLine(status);
    for (const auto &[name, value] : response.headers)
        responder.writeHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    const uint64_t length = response.contentLength.value_or(response.body.size());
    responder.writeHeader("Content-Length", QByteArray::number(static_cast<qulonglong>(length)));
    responder.writeBody(response.body.data(), static_cast<qint64>(response.body.size()));
}

} // namespace

MediaHttpServer::MediaHttpServer(backend::media::MediaStore &store, std::function<QString()> refusal, SitePages sitePages,
                                 QObject *parent)
    : QAbstractHttpServer(parent), m_store(store), m_refusal(std::move(refusal)), m_sitePages(std::move(sitePages))
{
}

bool MediaHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    if (m_refusal && !m_refusal().isEmpty()) {
        mediaHttpWrite(responder, MediaResponse{503, {}, "the data folder is in use by another program", {}});
        return true;
    }
    if (request.url().path() == QLatin1String("/search")) {
        answerSearch(request, responder);
        return true;
    }
    MediaRequest media;
    media.method = mediaHttpMethod(request.method());
    media.path = request.url().path(QUrl::FullyDecoded).toStdString();
    for (const auto &[key, value] : request.query().queryItems(QUrl::FullyDecoded))
        media.query[key.toStdString()] = value.toStdString();
    for (const auto &[name, value] : request.headers())
        media.headers[name.toLower().toStdString()] = value.trimmed().toStdString();
    media.body = request.body().toStdString();
    const bool sitePage = m_sitePages && backend::landing::LandingSite::isSitePath(media.path);
    mediaHttpWrite(responder, sitePage ? m_sitePages(media) : m_store.handle(media));
    return true;
}

void MediaHttpServer::answerSearch(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    if (request.method() != QHttpServerRequest::Method::Get) {
        mediaHttpWrite(responder, MediaResponse{405, {}, {}, {}});
        return;
    }
    std::map<std::string, std::string> parameters;
    for (const auto &[key, value] : request.query().queryItems(QUrl::FullyDecoded))
        parameters.emplace(key.toStdString(), value.toStdString()); // a repeated parameter counts once, the first
    const backend::geocoding::GeocoderReply reply = backend::geocoding::Gazetteer::builtIn().handleSearch(parameters);
    mediaHttpWrite(responder, MediaResponse{reply.status, {{"Content-Type", "application/json; charset=utf-8"}}, reply.body, {}});
}

void MediaHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    mediaHttpWrite(responder, MediaResponse{404, {}, {}, {}});
}

} // namespace movara::host
