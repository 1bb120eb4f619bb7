#include "api/media-address.h"

#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QStringList>

#include <algorithm>
#include <array>

namespace movara::media {

namespace {

/// The address with the origin's scheme, host and port in place of its own; its path made absolute, as an
/// address with a host needs it.
QUrl atOrigin(const QUrl &address, const QUrl &origin)
{
    QUrl moved(address);
    const QString path = address.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/')))
        moved.setPath(QLatin1Char('/') + path, QUrl::TolerantMode);
    moved.setScheme(origin.scheme());
    moved.setUserInfo({});
    moved.setHost(origin.host());
    moved.setPort(origin.port());
    return moved;
}

QStringList folders(const QUrl &address)
{
    return address.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool startsInMediaArea(const QStringList &segments)
{
    return segments.size() >= 2 && isMediaArea(segments.front());
}

bool isLoopbackHost(const QString &host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

/// Whether the App's resources hold this folder. Every picture a view names asks it for each folder of its
/// address, and a resource lookup costs more than the rest of the address's handling: the answers are kept,
/// as the resources compiled into the App stay as they are while it runs.
bool isResourceFolder(const QString &folder)
{
    thread_local QHash<QString, bool> known;
    const auto found = known.constFind(folder);
    if (found != known.constEnd())
        return *found;
    return *known.insert(folder, QFileInfo(folder).isDir());
}

/// A bare media path that a view resolved against its own folder among the App's resources: the folders that
/// are there, then a media area that is not. A picture that is there stays itself. Files on the disk are left
/// alone: a missing one there is the user's, and the App's views never resolve against a disk folder.
std::optional<QStringList> bareMediaPathBelowViewFolder(const QUrl &address)
{
    const QStringList segments = folders(address);
    if (std::none_of(segments.begin(), segments.end(), [](const QString &folder) { return isMediaArea(folder); }))
        return std::nullopt;
    QString folder = QStringLiteral(":/");
    qsizetype first = 0;
    while (first < segments.size() && isResourceFolder(folder + segments[first]))
        folder += segments[first++] + QLatin1Char('/');
    const QStringList bare = segments.mid(first);
    if (first == 0 || !startsInMediaArea(bare))
        return std::nullopt;
    return bare;
}

} // namespace

bool isMediaArea(const QString &folder)
{
    static const std::array<QString, 5> kAreas = {QStringLiteral("cdn"), QStringLiteral("stream"), QStringLiteral("storage"),
                                                  QStringLiteral("video"), QStringLiteral("protected")};
    return std::find(kAreas.begin(), kAreas.end(), folder) != kAreas.end();
}

QUrl mediaOrigin(const MediaEndpoints &endpoints)
{
    const QUrl pullZone(QString::fromStdString(endpoints.pullZone), QUrl::StrictMode);
    if (!pullZone.isValid() || pullZone.host().isEmpty())
        return {};
    QUrl origin;
    origin.setScheme(pullZone.scheme());
    origin.setHost(pullZone.host());
    origin.setPort(pullZone.port());
    return origin;
}

QUrl currentMediaAddress(const QUrl &address, const QUrl &origin)
{
    if (origin.isEmpty() || !address.isValid())
        return address;
    if (address.isRelative() && address.host().isEmpty())
        return startsInMediaArea(folders(address)) ? atOrigin(address, origin) : address;
    if (address.scheme() == QLatin1String("http") && isLoopbackHost(address.host()))
        return startsInMediaArea(folders(address)) ? atOrigin(address, origin) : address;
    if (address.scheme() == QLatin1String("qrc")) {
        const auto bare = bareMediaPathBelowViewFolder(address);
        if (!bare)
            return address;
        QUrl relative(address);
        relative.setScheme({});
        relative.setHost({});
        relative.setPath(bare->join(QLatin1Char('/')));
        return atOrigin(relative, origin);
    }
    return address;
}

QUrl currentMediaAddress(const QUrl &address)
{
    const auto known = knownMediaEndpoints();
    return known ? currentMediaAddress(address, mediaOrigin(*known)) : address;
}

} // namespace movara::media
