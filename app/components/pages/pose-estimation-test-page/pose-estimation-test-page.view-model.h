#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video.controller.h"
#include "components/pages/pose-estimation-test-page/video-frame-pose-detector.h"
#include "components/shared/pose-estimation/skeleton-painter.item.h"
#include "players/camera-service.h"
#include "sdk/media-processing.client.h"

#include <QFuture>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The developer page that tries the pose detector outside a workout. In camera mode it opens a camera of
/// the chosen direction and shows the workout camera's preview; in video mode it plays a picked video in a
/// loop and, every 300 ms, runs its own detector on the frame at the playback position (at most one at a
/// time: ticks that come while a frame is in work are dropped) and shows the skeleton over the video.
class PoseEstimationTestPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The App builds the pose test page's model.")
    /// "Pose Test (Video)" or "Pose Test (Camera)".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool videoMode READ videoMode NOTIFY changed)
    /// The centred progress indicator: while loading, without an open camera or an opened video.
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    /// Why the mode shows nothing: the camera or the picked video could not be opened; empty otherwise.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(bool showsCameraPreview READ showsCameraPreview NOTIFY changed)
    Q_PROPERTY(bool showsVideo READ showsVideo NOTIFY changed)
    /// What the video surface binds to.
    Q_PROPERTY(QObject *mediaPlayer READ mediaPlayer NOTIFY changed)
    Q_PROPERTY(double videoAspectRatio READ videoAspectRatio NOTIFY changed)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY changed)
    Q_PROPERTY(movara::PoseList poses READ poses NOTIFY changed)
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY changed)
public:
    static constexpr int kFrameIntervalMs = 300;

    struct Services {
        ICameraService *cameras = nullptr;
        /// The picked video's path, none when the picker was cancelled.
        std::function<QFuture<std::optional<std::string>>()> pickVideo;
        followalong::VideoControllerFactory makeVideo;
        followalong::PageTimerFactory makeTimer;
        IFrameExtractor *frames = nullptr;
        /// Made with the page, closed when it goes.
        std::function<std::unique_ptr<IVideoFramePoseDetector>()> makeDetector;
    };

    /// Opens the front camera.
    explicit PoseEstimationTestPageViewModel(Services services, QObject *parent = nullptr);
    /// Stops the timer and releases the video, the camera and the detector.
    ~PoseEstimationTestPageViewModel() override;

    QString title() const;
    bool videoMode() const { return m_videoMode; }
    bool showsProgress() const;
    QString problem() const { return m_problem; }
    bool showsCameraPreview() const { return !m_loading && !m_videoMode && m_camera; }
    bool showsVideo() const { return !m_loading && m_videoMode && videoReady(); }
    QObject *mediaPlayer() const { return m_video ? m_video->mediaPlayer() : nullptr; }
    double videoAspectRatio() const;
    bool showsSkeleton() const { return !m_poses.empty() && m_frameSize.has_value(); }
    PoseList poses() const;
    QSize frameSize() const { return m_frameSize.value_or(QSize()); }

    /// Camera mode with a camera of the chosen direction ("Switch to camera").
    Q_INVOKABLE void initCamera();
    /// The other direction's camera.
    Q_INVOKABLE void switchCamera();
    /// Video mode with a picked video; a cancelled picker changes nothing.
    Q_INVOKABLE void pickVideo();

    /// One step of the frame timer.
    void processVideoFrame();
    bool isProcessingFrame() const { return m_processing; }
    const ICameraController *camera() const { return m_camera.get(); }
    const followalong::IPageTimer *frameTimer() const { return m_timer.get(); }

signals:
    void changed();

private:
    QFuture<void> openCamera();
    void openVideo(const std::string &path);
    void disposeVideo();
    bool videoReady() const { return m_video && m_video->isInitialized(); }
    bool isVideo(const std::weak_ptr<followalong::IVideoController> &video) const
    {
        return m_video && video.lock() == m_video;
    }

    Services m_services;
    std::shared_ptr<ICameraController> m_camera;
    std::optional<std::vector<CameraDescription>> m_cameras;
    bool m_front = true;
    bool m_loading = true;
    QString m_problem;
    bool m_videoMode = false;
    std::shared_ptr<followalong::IVideoController> m_video;
    std::optional<std::string> m_videoPath;
    std::unique_ptr<followalong::IPageTimer> m_timer;
    std::unique_ptr<IVideoFramePoseDetector> m_detector;
    std::vector<DetectedPose> m_poses;
    std::optional<QSize> m_frameSize;
    bool m_processing = false;
};

} // namespace movara
