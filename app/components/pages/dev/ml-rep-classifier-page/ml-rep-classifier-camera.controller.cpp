#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-camera.controller.h"

#include "components/shared/pose-estimation/pose-coordinates.h"
#include "utils/logging.h"

#include <QPointer>

#include <algorithm>
#include <string>
#include <utility>

namespace movara {

namespace {

constexpr const char *kCameraLog = "[MlRepClassifierCamera] ";

/// Stops the stream of a camera and releases it; a failure is only logged.
QFuture<void> releaseCamera(const std::shared_ptr<ICameraController> &camera, const std::string &what)
{
    if (!camera)
        return QtFuture::makeReadyFuture();
    try {
        QFuture<void> stopped = camera->isStreamingImages() ? camera->stopImageStream() : QtFuture::makeReadyFuture();
        return stopped.then([camera] { return camera->dispose(); })
            .unwrap()
            .onFailed([what](const std::exception &e) { log().warning(kCameraLog + what + e.what()); });
    } catch (const std::exception &e) {
        log().warning(kCameraLog + what + e.what());
        return QtFuture::makeReadyFuture();
    }
}

} // namespace

MlRepClassifierCameraController::MlRepClassifierCameraController(ICameraService &cameras, QObject *parent)
    : QObject(parent), m_cameras(cameras)
{
}

MlRepClassifierCameraController::~MlRepClassifierCameraController()
{
    if (m_controller)
        (void)releaseCamera(std::exchange(m_controller, nullptr), "dispose error: ");
}

QFuture<void> MlRepClassifierCameraController::initialize(FrameHandler onFrame)
{
    m_onFrame = std::move(onFrame);
    return bind(m_direction);
}

QFuture<void> MlRepClassifierCameraController::switchCamera()
{
    return bind(m_direction == CameraLensDirection::back ? CameraLensDirection::front : CameraLensDirection::back);
}

QFuture<void> MlRepClassifierCameraController::dispose()
{
    m_published = false;
    m_onFrame = nullptr;
    QFuture<void> released = releaseCamera(std::exchange(m_controller, nullptr), "dispose error: ");
    emit changed();
    return released;
}

std::optional<int> MlRepClassifierCameraController::rotation() const
{
    return m_chosen ? poseImageRotation(m_chosen->sensorOrientation) : std::nullopt;
}

QFuture<void> MlRepClassifierCameraController::bind(CameraLensDirection direction)
{
    QPointer<MlRepClassifierCameraController> guard(this);
    return m_cameras.availableCameras()
        .then(this,
              [guard, direction](const std::vector<CameraDescription> &listed) {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  if (listed.empty()) {
                      log().info(std::string(kCameraLog) + "no cameras available");
                      return QtFuture::makeReadyFuture();
                  }
                  const auto facing = std::find_if(listed.begin(), listed.end(), [direction](const CameraDescription &c) {
                      return c.lensDirection == direction;
                  });
                  return guard->open(facing != listed.end() ? *facing : listed.front());
              })
        .unwrap()
        .onFailed(this, [](const std::exception &e) {
            log().warning(std::string(kCameraLog) + "bind failed: " + e.what());
            throw;
        });
}

QFuture<void> MlRepClassifierCameraController::open(const CameraDescription &camera)
{
    m_published = false;
    emit changed();
    QPointer<MlRepClassifierCameraController> guard(this);
    return releaseCamera(std::exchange(m_controller, nullptr), "previous dispose error: ")
        .then(this,
              [guard, camera] {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  std::shared_ptr<ICameraController> opened =
                      guard->m_cameras.createController(camera, ResolutionPreset::medium, ImageFormatGroup::bgra8888);
                  guard->m_controller = opened;
                  return opened->initialize().then(guard.data(), [guard, opened, camera] {
                      if (!guard || guard->m_controller != opened)
                          return QtFuture::makeReadyFuture();
                      guard->m_chosen = camera;
                      QFuture<void> streaming = guard->m_onFrame ? opened->startImageStream(guard->m_onFrame)
                                                                 : QtFuture::makeReadyFuture();
                      return streaming.then(guard.data(), [guard, opened, camera] {
                          if (!guard || guard->m_controller != opened)
                              return;
                          guard->m_published = true;
                          guard->m_direction = camera.lensDirection;
                          emit guard->changed();
                      });
                  }).unwrap();
              })
        .unwrap();
}

} // namespace movara
