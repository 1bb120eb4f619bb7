#include "api/media-http.h"

#include "utils/when-done.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace movara::media {

namespace {

QNetworkAccessManager &mediaHttpManager()
{
    static QNetworkAccessManager *const manager = [] {
        auto *created = new QNetworkAccessManager(continuationAnchor());
        created->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        return created;
    }();
    return *manager;
}

QNetworkRequest mediaHttpRequest(const std::string &url, const HttpHeaders &headers, int timeoutMs)
{
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    for (const auto &[name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    request.setTransferTimeout(timeoutMs);
    return request;
}

/// Settles the promise when the reply finishes; the reply and what must live as long as it go with it.
QFuture<HttpResponse> mediaHttpSettle(QNetworkReply *reply, std::shared_ptr<void> keepAlive = {})
{
    auto promise = std::make_shared<QPromise<HttpResponse>>();
    promise->start();
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise, keepAlive]() {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            promise->setException(std::make_exception_ptr(HttpTransportError(reply->errorString().toStdString())));
        } else {
            HttpResponse response;
            response.status = status.toInt();
            response.body = reply->readAll();
            for (const auto &[name, value] : reply->rawHeaderPairs())
                response.headers.emplace_back(name.toStdString(), value.toStdString());
            promise->addResult(std::move(response));
        }
        promise->finish();
    });
    return promise->future();
}

} // namespace

std::string mebibytesText(int64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(bytes) / (1024.0 * 1024.0));
    return text;
}

std::optional<std::string> HttpResponse::header(const std::string &name) const
{
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const auto &[key, value] : headers)
        if (lower(key) == lower(name))
            return value;
    return std::nullopt;
}

QFuture<HttpResponse> httpSend(const std::string &method, const std::string &url, const HttpHeaders &headers,
                               const QByteArray &body, int timeoutMs)
{
    QNetworkRequest request = mediaHttpRequest(url, headers, timeoutMs);
    QNetworkAccessManager &manager = mediaHttpManager();
    if (method == "GET")
        return mediaHttpSettle(manager.get(request));
    if (method == "HEAD")
        return mediaHttpSettle(manager.head(request));
    return mediaHttpSettle(manager.sendCustomRequest(request, QByteArray::fromStdString(method), body));
}

QFuture<HttpResponse> httpPutFile(const std::string &url, const HttpHeaders &headers, const QString &file,
                                  std::function<void(double)> onProgress)
{
    auto source = std::make_shared<QFile>(file);
    if (!source->open(QIODevice::ReadOnly)) {
        QPromise<HttpResponse> failed;
        failed.start();
        failed.setException(std::make_exception_ptr(HttpTransportError("cannot read " + file.toStdString())));
        failed.finish();
        return failed.future();
    }
    QNetworkRequest request = mediaHttpRequest(url, headers, 300'000);
    request.setHeader(QNetworkRequest::ContentLengthHeader, source->size());
    QNetworkReply *reply = mediaHttpManager().put(request, source.get());
    if (onProgress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [onProgress](qint64 sent, qint64 total) {
            if (total > 0)
                onProgress(std::clamp(double(sent) / double(total), 0.0, 1.0));
        });
    }
    return mediaHttpSettle(reply, source);
}

} // namespace movara::media
