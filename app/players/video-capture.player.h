#pragma once

#include "players/camera-service.h"
#include "players/player-services.h"
#include "players/rep-interpreters.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AppSettings;
class ExerciseSet;

/// The one camera of the running workout: chooses and opens a camera, records a video of every set and
/// attaches it to the set, feeds frames to the pose detector and from there to the learned repetition
/// counter, photographs the frame the counter marks, and writes the counter's repetitions and photos
/// into the set's pose-estimation record. Where the platform has no camera (the desktop), listing the
/// cameras fails and nothing ever opens.
class VideoCapturePlayer : public QObject, public ISetRecorder {
    Q_OBJECT
public:
    struct Context {
        AppSettings &settings;
        ICameraService &cameraService;
        IMlRepInterpreter &mlRepInterpreter;
        IPoseEstimationInterpreter &poseEstimationInterpreter;
        /// The edition's pose-estimation switch.
        bool editionPoseEstimation = true;
        /// Makes a pose detector with the accurate or the base model; none where there is no detector.
        std::function<std::unique_ptr<IPoseDetector>(bool accurate)> createPoseDetector;
        /// The application documents directory.
        std::function<std::string()> documentsDirectory;
        /// Runs a computation off the event loop; its result comes back on the loop.
        std::function<QFuture<QByteArray>(std::function<QByteArray()>)> runInBackground;
        SingleShot singleShot;
    };

    using Instance = StaticInstance<VideoCapturePlayer>;
    static VideoCapturePlayer &instance() { return Instance::get(); }

    explicit VideoCapturePlayer(Context context, QObject *parent = nullptr);
    ~VideoCapturePlayer() override;

    /// Opens the chosen camera; settles before the camera has finished opening. One more attempt follows a
    /// failed opening 300 ms later for each retry left.
    QFuture<void> initCamera(int retriesLeft = 1);
    QFuture<void> toggleRecording();
    QFuture<void> switchCameras();
    QFuture<void> selectCamera(const CameraDescription &camera);
    std::vector<CameraDescription> getCamerasForCurrentDirection() const;

    QFuture<void> startVideoRecording() override;
    QFuture<void> stopVideoRecording(ExerciseSet &set) override;
    bool isRecording() const override { return m_isRecording; }
    QFuture<void> dispose() override;

    bool showRecordingPreview() const;
    bool poseEstimationEnabled() const;
    /// Whether the learned counter runs for the current exercise.
    bool useMl() const;

    /// Starts the frame stream when the learned counter runs for the exercise in play, and stops it when it
    /// does not; does nothing while a recording feeds the frames or no camera is open.
    void syncImageStream();
    /// Hands a frame of the stream or the recording on, dropping it while the one before is processed.
    void processCameraImage(const CameraFrame &frame);

    AppSettings &settings() const { return m_context.settings; }
    const std::optional<std::vector<CameraDescription>> &cameras() const { return m_cameras; }
    const std::optional<CameraDescription> &selectedCamera() const { return m_selectedCamera; }
    ICameraController *controller() const { return m_controller.get(); }
    bool isProcessingFrame() const { return m_isProcessingFrame; }
    bool isCapturingSnapshot() const { return m_isCapturingSnapshot; }
    const std::vector<RepSnapshot> &snapshots() const { return m_snapshots; }
    const std::vector<RepData> &reps() const { return m_reps; }
    int64_t repCount() const { return m_repCount; }

    /// The controller after each opening (also a failed one), none after release.
    LatestValue<ICameraController *> &controllerSubject() { return m_controllerSubject; }
    /// true when a recording started, false when it stopped, none when the camera became ready, failed
    /// to open or was released.
    LatestValue<std::optional<bool>> &cameraStateSubject() { return m_cameraStateSubject; }
    LatestValue<std::vector<DetectedPose>> &posesSubject() { return m_posesSubject; }
    /// Why no camera is open: the last listing or opening that failed; none once a camera opened, and before
    /// the first attempt.
    LatestValue<std::optional<std::string>> &unavailableSubject() { return m_unavailableSubject; }
    LatestValue<std::optional<QSize>> &imageSizeSubject() { return m_imageSizeSubject; }

private:
    void openCamera(int retriesLeft);
    void initPoseDetector();
    void processImage(const CameraFrame &frame);
    void finishFrame(const CameraFrame &frame, const std::vector<DetectedPose> &poses);
    std::optional<PoseInputImage> convertCameraImage(const CameraFrame &frame);
    void captureSnapshot(const CameraFrame &frame, RepSnapshotMarker marker);
    void showCameraException(const CameraException &error);
    void publishOpened();
    void cameraUnavailable(const std::string &why);
    std::string runningExerciseName(const char *none) const;

    Context m_context;
    std::optional<std::vector<CameraDescription>> m_cameras;
    std::shared_ptr<ICameraController> m_controller;
    std::optional<CameraDescription> m_selectedCamera;
    std::unique_ptr<IPoseDetector> m_poseDetector;
    bool m_isRecording = false;
    bool m_isProcessingFrame = false;
    bool m_isCapturingSnapshot = false;
    std::vector<RepSnapshot> m_snapshots;
    std::vector<RepData> m_reps;
    int64_t m_repCount = 0;
    LatestValue<ICameraController *> m_controllerSubject;
    LatestValue<std::optional<bool>> m_cameraStateSubject;
    LatestValue<std::vector<DetectedPose>> m_posesSubject;
    LatestValue<std::optional<QSize>> m_imageSizeSubject;
    LatestValue<std::optional<std::string>> m_unavailableSubject;
};

} // namespace movara
