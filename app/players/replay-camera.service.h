#pragma once

#include "models/json.h"
#include "players/camera-service.h"

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace movara {

/// Recorded pose frames: the cameras they were taken with, the image size and rate, and per frame the poses.
struct PoseRecording {
    std::vector<CameraDescription> cameras;
    int width = 0;
    int height = 0;
    double fps = 30;
    std::vector<std::vector<Pose>> frames;

    /// {"cameras": [{"name", "lensDirection", "sensorOrientation", "lensType"}], "width", "height", "fps",
    /// "frames": [[{landmark name: [x, y, z, likelihood]}]]}; fails with JsonTypeError.
    static PoseRecording fromJson(const Json &json);
    /// Fails with std::runtime_error when the file cannot be read, JsonTypeError when it is no recording.
    static PoseRecording load(const QString &path);
};

/// The frame of the recording the replay camera showed last; the replay detector answers with its poses.
struct ReplayPosition {
    std::shared_ptr<const PoseRecording> recording;
    size_t frame = 0;
};

class ReplayCameraController;

/// Makes an MP4 of recorded frames, given as a file of JPEG images one after the other; answers its bytes.
using ReplayVideoEncoder = std::function<QFuture<QByteArray>(const QString &jpegFrames)>;

/// A camera that plays a pose recording in place of a real one: it lists the recording's cameras and streams
/// blank frames of the recorded size at the recorded rate, from the first frame again after the last.
class ReplayCameraService : public ICameraService {
public:
    /// autoStream: frames come from a timer; without it whoever holds the controller steps it. With an
    /// encoder, recording a video writes a real MP4 of the frames shown meanwhile (the recorded skeletons
    /// drawn on the blank picture); without one no video is recorded.
    ReplayCameraService(std::shared_ptr<ReplayPosition> position, bool autoStream = true, ReplayVideoEncoder encoder = {})
        : m_position(std::move(position)), m_autoStream(autoStream), m_encoder(std::move(encoder))
    {
    }
    QFuture<std::vector<CameraDescription>> availableCameras() override;
    std::unique_ptr<ICameraController> createController(const CameraDescription &camera, ResolutionPreset resolution,
                                                        ImageFormatGroup format) override;
    /// The controller made last, while it lives.
    ReplayCameraController *controller() const { return m_controller; }

private:
    std::shared_ptr<ReplayPosition> m_position;
    bool m_autoStream;
    ReplayVideoEncoder m_encoder;
    QPointer<ReplayCameraController> m_controller;
};

class ReplayCameraController : public QObject, public ICameraController {
public:
    ReplayCameraController(CameraDescription camera, std::shared_ptr<ReplayPosition> position, bool autoStream,
                           ReplayVideoEncoder encoder = {});
    ~ReplayCameraController() override;

    const CameraDescription &description() const override { return m_camera; }
    QFuture<void> initialize() override;
    QFuture<void> dispose() override;
    void lockCaptureOrientation() override {}
    QFuture<void> startImageStream(FrameHandler onFrame) override;
    QFuture<void> stopImageStream() override;
    /// The frames go to the handler as well. Without an encoder no video is recorded and stopping fails with
    /// CameraException; with one, stopping answers the path of the MP4 in the temporary folder.
    QFuture<void> startVideoRecording(FrameHandler onAvailable) override;
    QFuture<std::string> stopVideoRecording() override;
    bool isInitialized() const override { return m_initialized; }
    bool isRecordingVideo() const override { return m_recording; }
    bool isStreamingImages() const override { return m_streaming; }
    QSize previewSize() const override;

    /// Shows the next frame of the recording to whoever listens; false when nobody does.
    bool showNextFrame();

private:
    void syncTimer();
    void recordFrame();
    void dropFrames();

    CameraDescription m_camera;
    std::shared_ptr<ReplayPosition> m_position;
    bool m_autoStream;
    bool m_initialized = false;
    bool m_streaming = false;
    bool m_recording = false;
    bool m_started = false;
    FrameHandler m_handler;
    QTimer m_timer;
    QByteArray m_blank;
    ReplayVideoEncoder m_encoder;
    /// The JPEG frames of the running recording, with an encoder.
    std::unique_ptr<QFile> m_frames;
};

/// Answers every frame with the poses of the recording's frame that the replay camera showed last.
class ReplayPoseDetector : public IPoseDetector {
public:
    explicit ReplayPoseDetector(std::shared_ptr<ReplayPosition> position) : m_position(std::move(position)) {}
    QFuture<std::vector<DetectedPose>> processImage(const PoseInputImage &image) override;
    void close() override {}

private:
    std::shared_ptr<ReplayPosition> m_position;
};

} // namespace movara
