#pragma once

#include "api/media-endpoints.h"

#include <QString>
#include <QUrl>

namespace movara::media {

/// Whether a first folder is one that this machine's media endpoints answer below ("cdn", "stream",
/// "storage", "video", "protected").
bool isMediaArea(const QString &folder);

/// Where the endpoints answer: the scheme, host and port of their pull zone; empty when it names none.
QUrl mediaOrigin(const MediaEndpoints &endpoints);

/// The address that a stored media address is loaded from in this run. Records keep the address of the run
/// that wrote them, and the endpoints listen at another port when the last one was busy at the start, so an
/// address of this machine's endpoints (http on loopback, a media area as its first folder) and a bare media
/// path ("cdn/catalogue/...", also as a view's folder resolved it: "qrc:/qt/qml/Movara/Shared/lists/cdn/...")
/// are taken to `origin`. Every other address, and all of them while `origin` is empty, stay as they are.
QUrl currentMediaAddress(const QUrl &address, const QUrl &origin);

/// The same at the origin of the endpoints this run has learned; unchanged before it has learned them.
QUrl currentMediaAddress(const QUrl &address);

} // namespace movara::media
