#include "players/video-capture.player.h"

#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/file-attachment.model.h"
#include "utils/app-settings.h"
#include "utils/camera-image-utils.h"
#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include <cstdio>
#include <memory>

namespace movara {

namespace {

const char *const videoCaptureInit = "[VideoCapturePlayer.initCamera] ";

std::string videoCaptureFlag(bool value)
{
    return value ? "true" : "false";
}

/// The default for running a computation off the event loop: the global thread pool.
QFuture<QByteArray> videoCaptureInBackground(std::function<QByteArray()> work)
{
    auto promise = std::make_shared<QPromise<QByteArray>>();
    promise->start();
    QFuture<QByteArray> result = promise->future();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() {
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return result;
}

} // namespace

VideoCapturePlayer::VideoCapturePlayer(Context context, QObject *parent) : QObject(parent), m_context(std::move(context))
{
    if (!m_context.runInBackground)
        m_context.runInBackground = videoCaptureInBackground;
    m_posesSubject.add({});
    m_imageSizeSubject.add(std::nullopt);
}

VideoCapturePlayer::~VideoCapturePlayer()
{
    if (m_poseDetector)
        m_poseDetector->close();
}

bool VideoCapturePlayer::showRecordingPreview() const
{
    return m_context.settings.recordForm();
}

bool VideoCapturePlayer::poseEstimationEnabled() const
{
    return m_context.settings.poseEstimationEnabled() && m_context.editionPoseEstimation;
}

bool VideoCapturePlayer::useMl() const
{
    return m_context.mlRepInterpreter.isActiveForCurrentPreset();
}

std::string VideoCapturePlayer::runningExerciseName(const char *none) const
{
    return m_context.poseEstimationInterpreter.exerciseName().value_or(none);
}

// ---- Opening the camera ------------------------------------------------------------------------------

QFuture<void> VideoCapturePlayer::initCamera(int retriesLeft)
{
    if (!m_context.settings.recordForm()) {
        log().info(std::string(videoCaptureInit) + "recordForm off — skipping");
        return QtFuture::makeReadyFuture();
    }
    m_isProcessingFrame = false;
    m_isCapturingSnapshot = false;
    QPointer<VideoCapturePlayer> guard(this);
    return m_context.cameraService.availableCameras().then(
        this, [guard, retriesLeft](const std::vector<CameraDescription> &listed) {
            if (!guard)
                return QtFuture::makeReadyFuture();
            guard->m_cameras = listed;
            log().info(std::string(videoCaptureInit) + "availableCameras=" + std::to_string(listed.size()));
            QFuture<void> released = QtFuture::makeReadyFuture();
            if (guard->m_controller && guard->m_controller->isInitialized()) {
                released = guard->m_controller->dispose();
                guard->m_controller.reset();
            }
            return released.then(guard.data(), [guard, retriesLeft]() {
                if (guard)
                    guard->openCamera(retriesLeft);
            });
        })
        .unwrap()
        .onFailed(this, [guard](const std::exception &e) {
            if (guard)
                guard->cameraUnavailable(e.what());
            throw;
        });
}

void VideoCapturePlayer::openCamera(int retriesLeft)
{
    std::shared_ptr<ICameraController> controller;
    try {
        if (!m_selectedCamera) {
            const bool front = m_context.settings.frontCamera();
            const auto wanted = front ? CameraLensDirection::front : CameraLensDirection::back;
            const auto &listed = m_cameras.value();
            const auto found = std::find_if(listed.begin(), listed.end(),
                                            [wanted](const CameraDescription &c) { return c.lensDirection == wanted; });
            if (found == listed.end())
                throw std::runtime_error(std::string("No ") + (front ? "front" : "back") + "-facing camera");
            m_selectedCamera = *found;
        }
        const bool pose = poseEstimationEnabled();
        controller = m_context.cameraService.createController(
            *m_selectedCamera, pose ? ResolutionPreset::medium : ResolutionPreset::high,
            pose ? ImageFormatGroup::bgra8888 : ImageFormatGroup::jpeg);
        if (!m_context.settings.allowLandscapePlayer())
            controller->lockCaptureOrientation();
    } catch (const std::exception &e) {
        log().severe(std::string("initCamera\n") + e.what());
        cameraUnavailable(e.what());
        m_cameraStateSubject.add(std::nullopt);
        m_controllerSubject.add(m_controller.get());
        return;
    }
    m_controller = controller;
    QPointer<VideoCapturePlayer> guard(this);
    controller->initialize()
        .then(this,
              [guard, controller]() {
                  if (!guard || guard->m_controller != controller)
                      return;
                  const QSize size = controller->previewSize();
                  log().info(std::string(videoCaptureInit) + "initialize OK, previewSize=" + std::to_string(size.width())
                             + "x" + std::to_string(size.height()));
                  if (guard->poseEstimationEnabled()) {
                      guard->initPoseDetector();
                      guard->syncImageStream();
                  }
                  guard->publishOpened();
              })
        .onFailed(this, [guard, controller, retriesLeft](const std::exception &e) {
            if (!guard || guard->m_controller != controller)
                return;
            log().severe(std::string(videoCaptureInit) + "initialize failed: " + e.what());
            if (retriesLeft < 1) {
                // The failed controller is published all the same: the preview says the camera is not there.
                guard->cameraUnavailable(e.what());
                guard->m_cameraStateSubject.add(std::nullopt);
                guard->m_controllerSubject.add(guard->m_controller.get());
                return;
            }
            log().info(std::string(videoCaptureInit) + "retrying in 300ms");
            guard->m_context.singleShot(std::chrono::milliseconds(300), [guard, retriesLeft]() {
                if (guard)
                    guard->initCamera(retriesLeft - 1);
            });
        });
}

void VideoCapturePlayer::publishOpened()
{
    if (const auto &last = m_unavailableSubject.value(); last && *last)
        m_unavailableSubject.add(std::nullopt);
    m_cameraStateSubject.add(std::nullopt);
    m_controllerSubject.add(m_controller.get());
}

void VideoCapturePlayer::cameraUnavailable(const std::string &why)
{
    m_unavailableSubject.add(why);
}

void VideoCapturePlayer::initPoseDetector()
{
    if (m_poseDetector) {
        m_poseDetector->close();
        m_poseDetector.reset();
    }
    if (m_context.createPoseDetector)
        m_poseDetector = m_context.createPoseDetector(m_context.settings.useAccuratePoseModel());
}

void VideoCapturePlayer::syncImageStream()
{
    if (!m_controller || !m_controller->isInitialized()) {
        log().info("[_syncImageStream] skip: controller not initialized");
        return;
    }
    if (m_controller->isRecordingVideo()) {
        log().info("[_syncImageStream] skip: recording in progress (uses onAvailable, not stream)");
        return;
    }
    if (!poseEstimationEnabled()) {
        log().info("[_syncImageStream] skip: poseEstimationEnabled=false");
        return;
    }
    const bool active = useMl();
    const bool streaming = m_controller->isStreamingImages();
    std::string decision = "NO-OP";
    QPointer<VideoCapturePlayer> guard(this);
    if (active && !streaming) {
        decision = "START";
        m_controller->startImageStream([guard](const CameraFrame &frame) {
            if (guard)
                guard->processCameraImage(frame);
        });
    } else if (!active && streaming) {
        decision = "STOP";
        m_controller->stopImageStream();
    }
    log().info("[_syncImageStream] exercise=" + runningExerciseName("<no active exercise>") + " config="
               + m_context.poseEstimationInterpreter.exerciseDetectionConfig().value_or("none")
               + " mlActive=" + videoCaptureFlag(active) + " streaming=" + videoCaptureFlag(streaming) + " -> "
               + decision);
}

// ---- Frames ------------------------------------------------------------------------------------------

void VideoCapturePlayer::processCameraImage(const CameraFrame &frame)
{
    if (m_isProcessingFrame)
        return;
    m_isProcessingFrame = true;
    processImage(frame);
}

std::optional<PoseInputImage> VideoCapturePlayer::convertCameraImage(const CameraFrame &frame)
{
    const int rotation = m_controller->description().sensorOrientation;
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return std::nullopt;
    if (frame.planes.empty())
        return std::nullopt;
    const QSize size(frame.width, frame.height);
    const auto &known = m_imageSizeSubject.value();
    if (!known || *known != size)
        m_imageSizeSubject.add(size);
    return PoseInputImage{frame.planes.front().bytes, size, rotation, frame.planes.front().bytesPerRow};
}

void VideoCapturePlayer::processImage(const CameraFrame &frame)
{
    if (!m_controller || !m_poseDetector) {
        m_isProcessingFrame = false;
        return;
    }
    if (!useMl()) {
        log().info("[_processImage] frame, no active interpreter. exercise=" + runningExerciseName("<none>")
                   + " streaming=" + videoCaptureFlag(m_controller->isStreamingImages())
                   + " recording=" + videoCaptureFlag(m_controller->isRecordingVideo()));
        const auto &shown = m_posesSubject.value();
        if (shown && !shown->empty())
            m_posesSubject.add({});
        m_isProcessingFrame = false;
        return;
    }
    try {
        const std::optional<PoseInputImage> image = convertCameraImage(frame);
        if (!image) {
            m_isProcessingFrame = false;
            return;
        }
        // A slow detection is abandoned after 2 s so that one frame cannot stall the pipeline: whichever of
        // the answer and the time-out comes first decides the frame.
        auto decided = std::make_shared<bool>(false);
        QPointer<VideoCapturePlayer> guard(this);
        m_context.singleShot(std::chrono::seconds(2), [guard, decided, frame]() {
            if (!guard || *decided)
                return;
            *decided = true;
            log().warning("[_processImage] pose detection timed out");
            guard->finishFrame(frame, {});
        });
        m_poseDetector->processImage(*image)
            .then(this,
                  [guard, decided, frame](const std::vector<DetectedPose> &poses) {
                      if (!guard || *decided)
                          return;
                      *decided = true;
                      guard->finishFrame(frame, poses);
                  })
            .onFailed(this, [guard, decided]() {
                if (!guard || *decided)
                    return;
                *decided = true;
                guard->m_isProcessingFrame = false;
            });
    } catch (...) {
        m_isProcessingFrame = false;
    }
}

void VideoCapturePlayer::finishFrame(const CameraFrame &frame, const std::vector<DetectedPose> &poses)
{
    try {
        IMlRepInterpreter &ml = m_context.mlRepInterpreter;
        const bool active = ml.isActiveForCurrentPreset();
        if (active) {
            for (const DetectedPose &pose : poses)
                ml.processPose(pose);
            if (poses.empty())
                ml.checkInactivity();
        }
        m_posesSubject.add(poses);
        const std::vector<RepData> &detected = active ? ml.reps() : m_context.poseEstimationInterpreter.reps();
        for (size_t i = m_reps.size(); i < detected.size(); ++i)
            m_reps.push_back(detected[i]);
        m_repCount = std::max(m_repCount, active ? ml.repCount() : int64_t{0});
        if (const auto marker = ml.pendingSnapshot(); marker && !m_isCapturingSnapshot) {
            ml.clearPendingSnapshot();
            captureSnapshot(frame, *marker);
        }
    } catch (...) {
        // A frame that fails is lost; the next one goes on.
    }
    m_isProcessingFrame = false;
}

void VideoCapturePlayer::captureSnapshot(const CameraFrame &frame, RepSnapshotMarker marker)
{
    if (frame.planes.empty())
        return;
    m_isCapturingSnapshot = true;
    const QByteArray bytes = frame.planes.front().bytes;
    const int width = frame.width;
    const int height = frame.height;
    QPointer<VideoCapturePlayer> guard(this);
    const auto fail = [guard](const std::string &why) {
        log().severe("Failed to capture snapshot\n" + why);
        if (guard)
            guard->m_isCapturingSnapshot = false;
    };
    m_context.runInBackground([bytes, width, height]() {
            // An empty result is reported as a failed encoding below.
            try {
                const std::vector<uint8_t> jpeg = convertCameraImageToJpeg(
                    CameraImageData{std::vector<uint8_t>(bytes.begin(), bytes.end()), width, height});
                return QByteArray(reinterpret_cast<const char *>(jpeg.data()), qsizetype(jpeg.size()));
            } catch (const std::exception &) {
                return QByteArray();
            }
        })
        .then(this,
              [guard, marker, fail](const QByteArray &jpeg) {
                  if (!guard)
                      return;
                  try {
                      if (jpeg.isEmpty())
                          throw std::runtime_error("the frame could not be encoded");
                      const QString directory =
                          QDir(QString::fromStdString(guard->m_context.documentsDirectory())).filePath("rep-snapshots");
                      if (!QDir().mkpath(directory))
                          throw std::runtime_error("cannot create " + directory.toStdString());
                      const QString path = QDir(directory).filePath(QString::number(marker.timestamp) + ".jpg");
                      QFile file(path);
                      if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
                          throw std::runtime_error("cannot write " + path.toStdString());
                      file.close();
                      const RepSnapshot snapshot{path.toStdString(), 0.0, true, marker.repNumber, marker.timestamp};
                      guard->m_snapshots.push_back(snapshot);
                      char angle[32];
                      std::snprintf(angle, sizeof angle, "%.1f", snapshot.angle);
                      log().info(std::string("Captured rep snapshot: min at ") + angle + "° (rep "
                                 + std::to_string(snapshot.repNumber) + ")");
                      guard->m_isCapturingSnapshot = false;
                  } catch (const std::exception &e) {
                      fail(e.what());
                  }
              })
        .onFailed(this, [fail](const std::exception &e) { fail(e.what()); });
}

// ---- Recording ---------------------------------------------------------------------------------------

QFuture<void> VideoCapturePlayer::startVideoRecording()
{
    if (!m_context.settings.recordForm() || !m_context.settings.recordVideoOfSet())
        return QtFuture::makeReadyFuture();
    if (!m_controller || !m_controller->isInitialized()) {
        log().severe("Error: select a camera first.");
        return QtFuture::makeReadyFuture();
    }
    if (m_controller->isRecordingVideo())
        return QtFuture::makeReadyFuture();
    std::shared_ptr<ICameraController> controller = m_controller;
    QFuture<void> streamStopped =
        controller->isStreamingImages() ? controller->stopImageStream() : QtFuture::makeReadyFuture();
    QPointer<VideoCapturePlayer> guard(this);
    return streamStopped
        .then(this,
              [guard, controller]() {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  guard->m_snapshots.clear();
                  guard->m_reps.clear();
                  guard->m_repCount = 0;
                  const bool pose = guard->poseEstimationEnabled();
                  const bool active = guard->useMl();
                  const bool wired = pose && active;
                  log().info("[startVideoRecording] poseEstimationEnabled=" + videoCaptureFlag(pose)
                             + " detectionConfig="
                             + videoCaptureFlag(guard->m_context.poseEstimationInterpreter.exerciseDetectionConfig().has_value())
                             + " mlActive=" + videoCaptureFlag(active) + " framesWired=" + videoCaptureFlag(wired));
                  FrameHandler onFrame;
                  if (wired) {
                      onFrame = [guard](const CameraFrame &frame) {
                          if (guard)
                              guard->processCameraImage(frame);
                      };
                  }
                  return controller->startVideoRecording(std::move(onFrame)).then(guard.data(), [guard]() {
                      if (!guard)
                          return;
                      guard->m_isRecording = true;
                      guard->m_cameraStateSubject.add(true);
                      log().info("Started Recording Video");
                  });
              })
        .unwrap()
        .onFailed(this, [guard](const CameraException &e) {
            log().severe(std::string("startVideoRecording\n") + e.what());
            if (guard)
                guard->showCameraException(e);
        });
}

QFuture<void> VideoCapturePlayer::stopVideoRecording(ExerciseSet &set)
{
    if (!m_controller || !m_controller->isRecordingVideo())
        return QtFuture::makeReadyFuture();
    QPointer<VideoCapturePlayer> guard(this);
    ExerciseSet *stopped = &set;
    return m_controller->stopVideoRecording()
        .then(this,
              [guard, stopped](const std::string &path) {
                  if (!guard)
                      return;
                  guard->m_isRecording = false;
                  guard->m_cameraStateSubject.add(false);
                  if (guard->poseEstimationEnabled())
                      guard->syncImageStream();
                  log().info("Stopped recording: file at " + path);
                  stopped->attachment = FileAttachment::fromLocalFile(path, "video", true);
                  if (guard->m_snapshots.empty() && guard->m_reps.empty())
                      return;
                  // The keys the record already had stay; the counter's own three are replaced.
                  Json record = stopped->poseEstimation && stopped->poseEstimation->is_object() ? *stopped->poseEstimation
                                                                                               : Json::object();
                  record["repCount"] = guard->m_repCount;
                  Json reps = Json::array();
                  for (const RepData &rep : guard->m_reps)
                      reps.push_back(rep.toJson());
                  record["reps"] = std::move(reps);
                  Json snapshots = Json::array();
                  for (const RepSnapshot &snapshot : guard->m_snapshots)
                      snapshots.push_back(Json{{"repNumber", snapshot.repNumber},
                                               {"position", "bottom"},
                                               {"angle", snapshot.angle},
                                               {"localFilePath", snapshot.filePath},
                                               {"timestamp", snapshot.timestamp}});
                  record["snapshots"] = std::move(snapshots);
                  stopped->poseEstimation = std::move(record);
                  log().info("Attached " + std::to_string(guard->m_snapshots.size()) + " rep snapshots and "
                             + std::to_string(guard->m_reps.size()) + " rep data entries to set");
                  guard->m_snapshots.clear();
                  guard->m_reps.clear();
                  guard->m_repCount = 0;
              })
        .onFailed(this, [guard](const CameraException &e) {
            if (guard)
                guard->showCameraException(e);
        });
}

void VideoCapturePlayer::showCameraException(const CameraException &error)
{
    log().severe("Error: " + error.code + "\n" + error.description);
}

// ---- Choosing and releasing --------------------------------------------------------------------------

QFuture<void> VideoCapturePlayer::toggleRecording()
{
    return m_context.settings.recordForm() ? initCamera() : dispose();
}

QFuture<void> VideoCapturePlayer::switchCameras()
{
    m_context.settings.setFrontCamera(!m_context.settings.frontCamera());
    m_selectedCamera.reset();
    return initCamera();
}

QFuture<void> VideoCapturePlayer::selectCamera(const CameraDescription &camera)
{
    m_selectedCamera = camera;
    return initCamera();
}

std::vector<CameraDescription> VideoCapturePlayer::getCamerasForCurrentDirection() const
{
    std::vector<CameraDescription> matching;
    if (!m_cameras)
        return matching;
    const auto wanted = m_context.settings.frontCamera() ? CameraLensDirection::front : CameraLensDirection::back;
    for (const CameraDescription &camera : *m_cameras) {
        if (camera.lensDirection == wanted)
            matching.push_back(camera);
    }
    return matching;
}

QFuture<void> VideoCapturePlayer::dispose()
{
    if (m_poseDetector) {
        m_poseDetector->close();
        m_poseDetector.reset();
    }
    QFuture<void> released = QtFuture::makeReadyFuture();
    if (m_controller && m_controller->isInitialized())
        released = m_controller->dispose();
    m_controller.reset();
    QPointer<VideoCapturePlayer> guard(this);
    return released.then(QtFuture::Launch::Sync, [guard]() {
        if (!guard)
            return;
        guard->m_cameraStateSubject.add(std::nullopt);
        guard->m_controllerSubject.add(nullptr);
        guard->m_imageSizeSubject.add(std::nullopt);
    });
}

} // namespace movara
