#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The media views' decisions and texts: `MediaRules.view(...)`, `MediaRules.formatDuration(ms)`.
class MediaRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum View { NoSource, DataSave, Image, LocalImage, VideoPlaceholder, ControlsVideo, PlainVideo, Youtube, YoutubeError, Unsupported };
    Q_ENUM(View)

    using QObject::QObject;

    Q_INVOKABLE static movara::MediaRules::View view(const QString &url, const QString &type, bool showControls,
                                                     bool videoPlaceholderOnly, bool isLocalFile, bool dataSaveMode,
                                                     bool isMobileConnection);
    Q_INVOKABLE static qreal noSourceTextScale(qreal width);
    /// Logs the error and gives its text, for the view that stands in for an item that cannot be built.
    Q_INVOKABLE static QString unsupportedMediaType(const QString &type);
    Q_INVOKABLE static QString youtubeVideoId(const QString &url);
    Q_INVOKABLE static QUrl youtubeThumbnailUrl(const QString &videoId);
    Q_INVOKABLE static QString youtubeWatchUrl(const QString &videoId);
    Q_INVOKABLE static QUrl localFileUrl(const QString &path);
    Q_INVOKABLE static QString formatDuration(qint64 milliseconds);
    Q_INVOKABLE static qint64 frameStepTarget(qint64 positionMs, qint64 durationMs, int frames);
    /// The width a network picture is decoded at: the shown width in device pixels, 1080 without a width, so
    /// that large pictures do not fill memory in long lists.
    Q_INVOKABLE static int cachedImageDecodeWidth(qreal width, qreal devicePixelRatio);
    /// The end of what a media player has buffered, -1 for nothing; the progress and duration are passed so
    /// that a binding follows them.
    Q_INVOKABLE static qint64 lastBufferedEnd(QObject *player, qreal bufferProgress, qint64 durationMs);
    /// Whether a player may be given an audio output: Qt 6.4's FFmpeg backend crashes its audio thread on a
    /// clip with sound when the machine has no audio output, so there a video plays silently.
    Q_INVOKABLE static bool hasAudioOutput();
};

} // namespace movara
