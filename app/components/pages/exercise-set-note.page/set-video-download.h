#pragma once

#include <QByteArray>
#include <QFuture>

#include <optional>
#include <string>

class QNetworkAccessManager;

namespace movara {

/// Whether a video address found in a document may be fetched: only the embedded back end's media and
/// storage peers, which serve on loopback over HTTP. Anything else a document names could point the App at
/// any host of the network.
bool isFetchableVideoAddress(const std::string &url);

/// The body of a GET of a fetchable address; none for a status other than 200. Fails for an address that is
/// not fetchable and for a transport error.
QFuture<std::optional<QByteArray>> fetchVideoBody(QNetworkAccessManager &network, const std::string &url);

} // namespace movara
