#include "blocs/launch-url.h"

#include "utils/logging.h"

#include <QDesktopServices>

namespace movara {

namespace {

UrlOpener &launchUrlOpener()
{
    static UrlOpener opener = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    return opener;
}

} // namespace

bool isOpenableUrl(const QUrl &address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == "mailto")
        return !address.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !address.host().isEmpty();
}

QFuture<void> launchURL(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!isOpenableUrl(url)) {
        log().warning("Refused to open an address that is not http, https or mailto: " + address);
        return QtFuture::makeReadyFuture();
    }
    launchUrlOpener()(url);
    return QtFuture::makeReadyFuture();
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    return std::exchange(launchUrlOpener(), std::move(opener));
}

bool isLocalAsset(const std::string &path)
{
    return path.rfind("assets/", 0) == 0;
}

} // namespace movara
