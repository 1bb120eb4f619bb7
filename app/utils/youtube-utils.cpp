#include "utils/youtube-utils.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace movara {

namespace {

bool youtubeIsMainHost(const QString &host, const YoutubeHosts &hosts)
{
    const QString bare = QString::fromStdString(hosts.main);
    return host == bare || host == "www." + bare || host == "m." + bare;
}

std::optional<std::string> youtubeSafeId(const QString &id)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!allowed.match(id).hasMatch())
        return std::nullopt;
    return id.toStdString();
}

} // namespace

std::optional<std::string> extractYoutubeVideoId(const std::string &text, const YoutubeHosts &hosts)
{
    const QUrl url(QString::fromStdString(text).trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host().toLower();
    const QString path = url.path();
    // The segments as the address gives them: "/watch/" has a second, empty one.
    QStringList segments = path.split(QLatin1Char('/'));
    if (!segments.isEmpty() && segments.first().isEmpty())
        segments.removeFirst();
    if (youtubeIsMainHost(host, hosts) && path == QLatin1String("/watch")) {
        const QUrlQuery query(url);
        if (!query.hasQueryItem(QStringLiteral("v")))
            return std::nullopt;
        return youtubeSafeId(query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded));
    }
    if (youtubeIsMainHost(host, hosts) && segments.size() >= 2
        && (segments[0] == QLatin1String("shorts") || segments[0] == QLatin1String("embed")))
        return youtubeSafeId(segments[1]);
    if (host == QString::fromStdString(hosts.shortLink) && !segments.isEmpty() && !path.isEmpty())
        return youtubeSafeId(segments[0]);
    return std::nullopt;
}

std::string youtubeWatchUrl(const std::string &videoId, const YoutubeHosts &hosts)
{
    return "https://www." + hosts.main + "/watch?v=" + videoId;
}

} // namespace movara
