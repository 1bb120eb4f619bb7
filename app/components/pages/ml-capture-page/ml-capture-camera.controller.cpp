#include "components/pages/ml-capture-page/ml-capture-camera.controller.h"

#include "blocs/ml-capture.sessions.h"
#include "blocs/ml-capture.state.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace movara {

namespace {

constexpr const char *kCaptureCameraLog = "[MlCaptureCameraController] ";

template <typename T> QFuture<T> captureCameraRefusal(const char *message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(MlCaptureError(message)));
}

/// Releases a camera; a failure is only logged under the given words.
QFuture<void> releaseCaptureCamera(const std::shared_ptr<ICameraController> &camera, const std::string &what)
{
    if (!camera)
        return QtFuture::makeReadyFuture();
    try {
        return camera->dispose().onFailed([what](const std::exception &e) { log().warning(kCaptureCameraLog + what + e.what()); });
    } catch (const std::exception &e) {
        log().warning(kCaptureCameraLog + what + e.what());
        return QtFuture::makeReadyFuture();
    }
}

} // namespace

MlCaptureCameraController::MlCaptureCameraController(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!m_services.nowMs)
        m_services.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!m_services.rename)
        m_services.rename = [](const QString &from, const QString &to) {
            // QFile::rename copies by itself across file systems; the plain move is wanted here.
            return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        };
}

MlCaptureCameraController::~MlCaptureCameraController()
{
    if (m_controller)
        (void)releaseCaptureCamera(std::exchange(m_controller, nullptr), "dispose error: ");
}

QString MlCaptureCameraController::recordingsFolder() const
{
    return QDir(QString::fromStdString(m_services.documentsDirectory())).filePath(MlCaptureState::kRecordingsFolder);
}

QFuture<void> MlCaptureCameraController::initialize()
{
    return bind(m_direction);
}

QFuture<int64_t> MlCaptureCameraController::startRecording()
{
    ICameraController *camera = controller();
    if (!camera)
        return captureCameraRefusal<int64_t>("Camera not initialized");
    if (camera->isRecordingVideo())
        return QtFuture::makeReadyFuture(m_recordingStart.value_or(m_services.nowMs()));
    QPointer<MlCaptureCameraController> guard(this);
    return camera->startVideoRecording({}).then(this, [guard] {
        if (!guard)
            return int64_t(0);
        guard->m_recordingStart = guard->m_services.nowMs();
        guard->setRecording(true);
        return *guard->m_recordingStart;
    });
}

QFuture<MlCaptureRecording> MlCaptureCameraController::stopRecording()
{
    ICameraController *camera = controller();
    if (!camera)
        return captureCameraRefusal<MlCaptureRecording>("Camera not initialized");
    if (!camera->isRecordingVideo())
        return captureCameraRefusal<MlCaptureRecording>("Not recording");
    QPointer<MlCaptureCameraController> guard(this);
    return camera->stopVideoRecording().then(this, [guard](const std::string &recorded) {
        if (!guard)
            throw MlCaptureError("Camera not initialized");
        return guard->keep(recorded);
    });
}

MlCaptureRecording MlCaptureCameraController::keep(const std::string &recorded)
{
    const int64_t now = m_services.nowMs();
    MlCaptureRecording kept;
    kept.durationMs = m_recordingStart ? now - *m_recordingStart : 0;
    setRecording(false);
    const QString folder = recordingsFolder();
    QDir().mkpath(folder);
    kept.file = QDir(folder).filePath(QString::number(m_recordingStart.value_or(now)) + QStringLiteral(".mp4"));
    const QString source = QString::fromStdString(recorded);
    if (!m_services.rename(source, kept.file)) {
        QFile::remove(kept.file);
        if (!QFile::copy(source, kept.file))
            throw std::runtime_error("Could not keep the recording " + recorded);
        QFile::remove(source); // a left-over original is harmless
    }
    m_recordingStart.reset();
    return kept;
}

QFuture<void> MlCaptureCameraController::switchCamera()
{
    if (m_controller && m_controller->isRecordingVideo())
        return captureCameraRefusal<void>("Cannot switch camera while recording");
    return bind(m_direction == CameraLensDirection::back ? CameraLensDirection::front : CameraLensDirection::back);
}

QFuture<void> MlCaptureCameraController::dispose()
{
    std::shared_ptr<ICameraController> camera = std::exchange(m_controller, nullptr);
    m_published = false;
    m_recordingStart.reset();
    setRecording(false);
    emit changed();
    if (!camera)
        return QtFuture::makeReadyFuture();
    QFuture<void> stopped = QtFuture::makeReadyFuture();
    if (camera->isRecordingVideo())
        stopped = camera->stopVideoRecording().then([](const std::string &) {}).onFailed([](const std::exception &) {});
    return stopped.then([camera] { return releaseCaptureCamera(camera, "dispose error: "); }).unwrap();
}

void MlCaptureCameraController::setRecording(bool recording)
{
    if (m_recording == recording)
        return;
    m_recording = recording;
    emit changed();
}

QFuture<void> MlCaptureCameraController::bind(CameraLensDirection direction)
{
    QPointer<MlCaptureCameraController> guard(this);
    try {
        return m_services.cameras->availableCameras()
            .then(this,
                  [guard, direction](const std::vector<CameraDescription> &listed) {
                      if (!guard)
                          return QtFuture::makeReadyFuture();
                      if (listed.empty()) {
                          log().info(std::string(kCaptureCameraLog) + "no cameras available");
                          return QtFuture::makeReadyFuture();
                      }
                      const auto facing = std::find_if(listed.begin(), listed.end(), [direction](const CameraDescription &c) {
                          return c.lensDirection == direction;
                      });
                      return guard->open(facing != listed.end() ? *facing : listed.front());
                  })
            .unwrap()
            .onFailed([](const std::exception &e) {
                log().warning(std::string(kCaptureCameraLog) + "bind failed: " + e.what());
                throw;
            });
    } catch (const std::exception &e) {
        log().warning(std::string(kCaptureCameraLog) + "bind failed: " + e.what());
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
}

QFuture<void> MlCaptureCameraController::open(const CameraDescription &camera)
{
    m_published = false;
    emit changed();
    QPointer<MlCaptureCameraController> guard(this);
    return releaseCaptureCamera(std::exchange(m_controller, nullptr), "previous dispose error: ")
        .then(this,
              [guard, camera] {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  std::shared_ptr<ICameraController> opened =
                      guard->m_services.cameras->createController(camera, ResolutionPreset::high, ImageFormatGroup::yuv420);
                  guard->m_controller = opened;
                  return opened->initialize().then(guard.data(), [guard, opened, camera] {
                      if (!guard || guard->m_controller != opened)
                          return;
                      try {
                          opened->lockCaptureOrientation();
                      } catch (const std::exception &e) {
                          log().warning(std::string(kCaptureCameraLog) + "lockCaptureOrientation failed: " + e.what());
                      }
                      guard->m_published = true;
                      // The camera actually chosen, which differs from the one asked for when none faced that way.
                      guard->m_direction = camera.lensDirection;
                      emit guard->changed();
                  });
              })
        .unwrap();
}

} // namespace movara
