#pragma once

#include "components/shared/media/image-editing.h"
#include "components/shared/media/video-edit-player.h"
#include "components/shared/media/video-edit.rules.h"
#include "sdk/media-processing.client.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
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
    /// The tool the editor shows below the picture; drawing unless another is chosen.
    Q_PROPERTY(Tool tool READ tool WRITE setTool NOTIFY changed)
    /// The whole picture as shown (turned), and the part of it the render keeps, on it.
    Q_PROPERTY(QSize viewSize READ viewSize NOTIFY changed)
    Q_PROPERTY(QRectF cropRect READ cropRect NOTIFY changed)
    /// The rendered picture's size: the crop, turned.
    Q_PROPERTY(QSize outputSize READ outputSize NOTIFY changed)
    Q_PROPERTY(bool cropped READ cropped NOTIFY changed)
    /// The crop tool's shapes: their names, "Free" first.
    Q_PROPERTY(QStringList cropAspectNames READ cropAspectNames CONSTANT)
    Q_PROPERTY(int cropAspect READ cropAspect NOTIFY changed)
    /// [{name, preview}]: each colour filter with the middle thumbnail as it makes it look (empty until the
    /// thumbnails are made).
    Q_PROPERTY(QVariantList filters READ filters NOTIFY thumbnailsChanged)
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY changed)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(double maxBlur READ maxBlur CONSTANT)
    /// The frame at the play time with the chosen filter and blur, shown in place of the video while the
    /// filter or blur tool is open; empty until made.
    Q_PROPERTY(QString lookStill READ lookStill NOTIFY lookStillChanged)
    Q_PROPERTY(bool generating READ generating NOTIFY changed)
    Q_PROPERTY(QString renderError READ renderError NOTIFY changed)
    Q_PROPERTY(QObject *mediaPlayer READ mediaPlayer NOTIFY changed)
    /// The strokes drawn over the video, in the shown picture's pixels.
    Q_PROPERTY(movara::ImageAnnotationEditorModel *ink READ ink CONSTANT)
public:
    enum Phase { Loading, Editing, Closed };
    Q_ENUM(Phase)
    enum Tool { Draw, Crop, Filter, Blur };
    Q_ENUM(Tool)

    /// The strongest blur the slider offers (the render takes up to 50).
    static constexpr double kMaxBlur = 20;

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
    int quarterTurns() const { return m_transform.quarterTurns; }
    bool flipHorizontal() const { return m_transform.flipHorizontal; }
    Tool tool() const { return m_tool; }
    void setTool(Tool tool);
    QSize viewSize() const { return turnedSize(displaySize(), m_transform.quarterTurns); }
    QRectF cropRect() const { return cropInView(displaySize(), m_transform); }
    bool cropped() const;
    QSize outputSize() const;
    static QStringList cropAspectNames();
    int cropAspect() const { return m_cropAspect; }
    QVariantList filters() const { return m_filters; }
    int filterIndex() const { return m_filterIndex; }
    double blur() const { return m_blur; }
    void setBlur(double blur);
    double maxBlur() const { return kMaxBlur; }
    QString lookStill() const { return m_lookStill; }
    /// The crop, turns and flips as the render will apply them.
    const VideoEditTransform &transform() const { return m_transform; }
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
    /// The crop frame the user drew or moved, on the shown picture.
    Q_INVOKABLE void setCropRect(const QRectF &viewRect);
    /// The largest crop of the shape at that index, centred; "Free" gives the whole picture back.
    Q_INVOKABLE void setCropAspect(int index);
    Q_INVOKABLE void setFilter(int index);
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
    void lookStillChanged();

private:
    void onDurationChange();
    void generateThumbnails();
    void failLoading(const std::string &error);
    void makeFilterPreviews();
    /// Sets the transform, moving the drawing with the picture.
    void changeTransform(const VideoEditTransform &next);
    /// The chosen filter's matrices: none for the unfiltered picture.
    std::vector<VideoColourMatrix> chosenMatrices() const;
    /// Takes the frame at the play time once per position, then shows it with the chosen look.
    void refreshLookStill();
    void showLookStill();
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
    VideoEditTransform m_transform;
    Tool m_tool = Draw;
    int m_cropAspect = 0;
    QVariantList m_filters;
    int m_filterIndex = 0;
    double m_blur = 0;
    /// The frame the look still is made of, and the play time it was taken at.
    QImage m_stillFrame;
    /// The middle thumbnail, which the filter previews show.
    QImage m_filterSample;
    std::optional<qint64> m_stillAtMs;
    int m_stillRequests = 0;
    QString m_lookStill;
    ImageAnnotationEditorModel *m_ink = nullptr;
};

/// Opens the trimming page over the window on the video; its result when it closes.
QFuture<std::optional<EditedVideo>> openVideoEditPage(CommonDialogs &dialogs, PickedVideo video,
                                                      VideoEditPageModel::Services services);

} // namespace movara

