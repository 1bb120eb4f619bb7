#include "components/pages/exercise-set-note.page/set-video-download.h"

#include "api/media-address.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace movara {

bool isFetchableVideoAddress(const std::string &url)
{
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != QLatin1String("http") || !address.userInfo().isEmpty())
        return false;
    if (address.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress host(address.host());
    return !host.isNull() && host.isLoopback();
}

QFuture<std::optional<QByteArray>> fetchVideoBody(QNetworkAccessManager &network, const std::string &url)
{
    if (!isFetchableVideoAddress(url))
        return QtFuture::makeExceptionalFuture<std::optional<QByteArray>>(
            std::make_exception_ptr(std::runtime_error("The video's address is not one of this App's back end")));
    auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    promise->start();
    // A set video uploaded in an earlier run names the port the media endpoints had then.
    QNetworkRequest request(media::currentMediaAddress(QUrl(QString::fromStdString(url))));
    // A redirect could lead off loopback.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status != 200)
            promise->addResult(std::nullopt);
        else if (reply->error() != QNetworkReply::NoError)
            promise->setException(std::make_exception_ptr(std::runtime_error(reply->errorString().toStdString())));
        else
            promise->addResult(reply->readAll());
        promise->finish();
    });
    return promise->future();
}

} // namespace movara
