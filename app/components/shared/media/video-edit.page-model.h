#pragma once

#include "components/shared/media/image-editing.h"
#include "components/shared/media/video-edit-player.h"
#include "components/shared/media/video-edit.rules.h"
#include "sdk/media-processing.client.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class CommonDialogs;

/// The video to trim: a picked file's path, its MIME type and its bytes, each optional (a path or bytes).
struct PickedVideo {
    std::optional<std::string> path;
    std::optional<std::string> mimeType;
    std::optional<QByteArray> bytes;
};

/// A rendered edit: in memory only.
struct EditedVideo {
    QByteArray bytes;
    QString fileName;
    QString mimeType = QStringLiteral("video/mp4");
};

/// The trimming page: reads the video and its metadata, plays a temporary copy of its own, makes the trim
/// bar's thumbnails, keeps the player inside the trim span (seeks never overlap: spans set during a seek
/// collapse into the last one) and renders the edit when the user finishes. `finishedWith` carries the
/// page's result when it closes: the last rendered video, or none.
class VideoEditPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by openVideoEditPage")
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    /// "Error loading video: …" after a failed opening; the page then offers only its close action.
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY changed)
    Q_PROPERTY(QSize displaySize READ displaySize NOTIFY changed)
    /// Image sources (data addresses of JPEGs), empty until made.
    Q_PROPERTY(QVariantList thumbnails READ thumbnails NOTIFY thumbnailsChanged)
    Q_PROPERTY(qint64 playTimeMs READ playTimeMs NOTIFY playTimeChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playTimeChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(qint64 spanStartMs READ spanStartMs NOTIFY changed)
    Q_PROPERTY(qint64 spanEndMs READ spanEndMs NOTIFY changed)
    Q_PROPERTY(qint64 shortestSpanMs READ shortestSpanMs CONSTANT)
    Q_PROPERTY(int quarterTurns READ quarterTurns NOTIFY changed)
    Q_PROPERTY(bool flipHorizontal READ flipHorizontal NOTIFY changed)
    Q_PROPERTY(bool generating READ generating NOTIFY changed)
    Q_PROPERTY(QString renderError READ renderError NOTIFY changed)
    Q_PROPERTY(QObject *mediaPlayer READ mediaPlayer NOTIFY changed)
    /// The strokes drawn over the video, in the shown picture's pixels.
    Q_PROPERTY(movara::ImageAnnotationEditorModel *ink READ ink CONSTANT)
public:
    enum Phase { Loading, Editing, Closed };
    Q_ENUM(Phase)

    struct Services {
        IVideoEditingService *editing = nullptr;
        std::function<std::unique_ptr<IVideoEditPlayer>()> makePlayer;
        /// The error dialog under its default title.
        std::function<void(const QString &message)> showError;
        std::function<qint64()> nowMs;
        std::function<qint64()> nowUs;
        std::function<double()> screenWidth;
        std::function<double()> pixelRatio;
        /// Where the temporary folders of the copies go; the system's temporary folder when empty.
        QString temporaryRoot;
    };

    VideoEditPageModel(PickedVideo video, Services services, QObject *parent = nullptr);
    ~VideoEditPageModel() override;

    Phase phase() const { return m_phase; }
    QString loadError() const { return m_loadError; }
    qint64 durationMs() const { return m_metadata ? m_metadata->durationMs : 0; }
    QSize displaySize() const { return m_metadata ? m_metadata->displaySize() : QSize(); }
    QVariantList thumbnails() const { return m_thumbnails; }
    qint64 playTimeMs() const { return m_playTimeMs; }
    bool playing() const { return m_player && m_player->isPlaying(); }
    bool muted() const { return m_muted; }
    qint64 spanStartMs() const { return m_currentSpan ? m_currentSpan->startMs : 0; }
    qint64 spanEndMs() const { return m_currentSpan ? m_currentSpan->endMs : durationMs(); }
    qint64 shortestSpanMs() const { return kShortestTrimSpanMs; }
    int quarterTurns() const { return m_quarterTurns; }
    bool flipHorizontal() const { return m_flipHorizontal; }
    bool generating() const { return m_generating; }
    QString renderError() const { return m_renderError; }
    QObject *mediaPlayer() const { return m_player ? m_player->mediaPlayer() : nullptr; }
    ImageAnnotationEditorModel *ink() const { return m_ink; }
    const QString &taskId() const { return m_taskId; }
    /// The temporary copy the player plays; empty until made.
    QString tempCopyPath() const { return m_tempCopyPath; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void setMuted(bool muted);
    /// The user drags a trim handle: a playing video pauses.
    Q_INVOKABLE void spanChanging();
    /// The user let go of a trim handle; the span is widened to the shortest span inside the video.
    Q_INVOKABLE void setSpan(qint64 startMs, qint64 endMs);
    Q_INVOKABLE void turn();
    Q_INVOKABLE void flip();
    /// The editor's finish: {"overlay" (PNG of the drawing, or an image), "layerCount", …} of
    /// videoEditCompletionOf; the page's own turns and flips and trim span fill what the map leaves out.
    Q_INVOKABLE void finish(const QVariantMap &completion);
    Q_INVOKABLE void close();

    /// The opening's steps; started by the constructor on the event loop.
    void initializePlayer();
    void seekToPosition(TrimSpan span);
    void generateVideo(const VideoEditCompletion &completion, std::function<void()> whenRendered);

signals:
    void changed();
    void thumbnailsChanged();
    void playTimeChanged();
    void finishedWith(const std::optional<movara::EditedVideo> &result);

private:
    void onDurationChange();
    void generateThumbnails();
    void failLoading(const std::string &error);
    VideoFile source() const;

    PickedVideo m_video;
    Services m_services;
    QString m_taskId;
    QByteArray m_bytes;
    std::optional<VideoMetadata> m_metadata;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_tempCopyPath;
    // After the folder: released before the copy it plays is deleted.
    std::unique_ptr<IVideoEditPlayer> m_player;
    QVariantList m_thumbnails;
    std::optional<TrimSpan> m_currentSpan;
    std::optional<TrimSpan> m_pendingSpan;
    bool m_isSeeking = false;
    /// The user pressed play and not pause since: a loop back to the span's start plays on.
    bool m_userPlaying = false;
    bool m_resumeAfterSeek = false;
    std::optional<EditedVideo> m_renderedVideo;
    Phase m_phase = Loading;
    QString m_loadError;
    QString m_renderError;
    qint64 m_playTimeMs = 0;
    bool m_muted = true;
    bool m_generating = false;
    int m_quarterTurns = 0;
    bool m_flipHorizontal = false;
    ImageAnnotationEditorModel *m_ink = nullptr;
};

/// Opens the trimming page over the window on the video; its result when it closes.
QFuture<std::optional<EditedVideo>> openVideoEditPage(CommonDialogs &dialogs, PickedVideo video,
                                                      VideoEditPageModel::Services services);

} // namespace movara

Q_DECLARE_METATYPE(movara::EditedVideo)
