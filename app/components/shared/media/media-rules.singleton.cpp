#include "components/shared/media/media-rules.singleton.h"

#include "components/shared/media/media-rules.h"
#include "components/shared/media/video-rules.h"
#include "models/file-attachment.model.h"
#include "players/media-module.h"
#include "utils/logging.h"
#include "utils/youtube-utils.h"

namespace movara {

MediaRules::View MediaRules::view(const QString &url, const QString &type, bool showControls, bool videoPlaceholderOnly,
                                  bool isLocalFile, bool dataSaveMode, bool isMobileConnection)
{
    const media::MediaItemInput input{url.toStdString(), type.toStdString(), showControls, videoPlaceholderOnly, isLocalFile};
    return static_cast<View>(media::mediaView(input, dataSaveMode, isMobileConnection));
}

qreal MediaRules::noSourceTextScale(qreal width)
{
    return media::noSourceTextScale(width);
}

QString MediaRules::unsupportedMediaType(const QString &type)
{
    const std::string error = media::unsupportedMediaTypeError(type.toStdString());
    log().severe(error);
    return QString::fromStdString(error);
}

QString MediaRules::youtubeVideoId(const QString &url)
{
    const auto id = extractYoutubeVideoId(url.toStdString());
    return id ? QString::fromStdString(*id) : QString();
}

QUrl MediaRules::youtubeThumbnailUrl(const QString &videoId)
{
    return QUrl(QString::fromStdString(getYoutubeThumbnailUrl(videoId.toStdString())));
}

QString MediaRules::youtubeWatchUrl(const QString &videoId)
{
    return QString::fromStdString(movara::youtubeWatchUrl(videoId.toStdString()));
}

QUrl MediaRules::localFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

QString MediaRules::formatDuration(qint64 milliseconds)
{
    return QString::fromStdString(video::formatDuration(milliseconds));
}

qint64 MediaRules::frameStepTarget(qint64 positionMs, qint64 durationMs, int frames)
{
    return video::frameStepTarget(positionMs, durationMs, frames);
}

int MediaRules::cachedImageDecodeWidth(qreal width, qreal devicePixelRatio)
{
    static constexpr int kDefaultDecodeWidth = 1080;
    if (!(width > 0))
        return kDefaultDecodeWidth;
    return qRound(width * (devicePixelRatio > 0 ? devicePixelRatio : 1.0));
}

qint64 MediaRules::lastBufferedEnd(QObject *player, qreal bufferProgress, qint64 durationMs)
{
    std::optional<int64_t> rangeEnd;
    if (const int64_t end = bufferedEndMs(player); end >= 0)
        rangeEnd = end;
    return video::lastBufferedEnd(rangeEnd, bufferProgress, durationMs).value_or(-1);
}

bool MediaRules::hasAudioOutput()
{
    return machineHasAudioOutput();
}

} // namespace movara
