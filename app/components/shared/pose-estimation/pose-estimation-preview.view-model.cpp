#include "components/shared/pose-estimation/pose-estimation-preview.view-model.h"

#include "players/pose-estimation.interpreter.h"
#include "players/video-capture.player.h"
#include "i18n/translations.generated.h"
#include "utils/app-settings.h"

namespace movara {

PoseEstimationPreviewModel::PoseEstimationPreviewModel(QObject *parent)
    : PoseEstimationPreviewModel(VideoCapturePlayer::Instance::find(), PoseEstimationInterpreter::Instance::find(),
                                 parent)
{
}

PoseEstimationPreviewModel::PoseEstimationPreviewModel(VideoCapturePlayer *camera, PoseEstimationInterpreter *rules,
                                                       QObject *parent)
    : QObject(parent), m_camera(camera)
{
    // The connections end with this object; the streams belong to their producers.
    if (rules)
        rules->status().listen(this, [this](bool) { emit changed(); });
    if (!m_camera)
        return;
    m_controller = m_camera->controller();
    m_camera->controllerSubject().listen(this, [this](ICameraController *controller) {
        m_controller = controller;
        emit changed();
    });
    m_camera->posesSubject().listen(this, [this](const std::vector<DetectedPose> &poses) {
        m_poses = PoseList(std::make_shared<const std::vector<Pose>>(poses));
        emit changed();
    });
    m_camera->imageSizeSubject().listen(this, [this](const std::optional<QSize> &size) {
        m_imageSize = size;
        emit changed();
    });
    m_camera->unavailableSubject().listen(this, [this](const std::optional<std::string> &why) {
        m_unavailable = why.has_value();
        emit changed();
    });
}

bool PoseEstimationPreviewModel::ready() const
{
    return m_controller && m_controller->isInitialized();
}

QString PoseEstimationPreviewModel::unavailableText() const
{
    if (ready() || (m_camera && !m_unavailable))
        return {};
    return Texts::instance().workout()->poseOverlay()->cameraUnavailable();
}

double PoseEstimationPreviewModel::aspectRatio() const
{
    return m_controller ? cameraBoxAspectRatio(m_controller->previewSize(), m_controller->description().sensorOrientation)
                        : 0.75;
}

bool PoseEstimationPreviewModel::showsSkeleton() const
{
    return ready() && !m_poses.isEmpty() && m_imageSize && !m_imageSize->isEmpty() &&
           poseImageRotation(m_controller->description().sensorOrientation).has_value();
}

int PoseEstimationPreviewModel::imageRotation() const
{
    return m_controller ? poseImageRotation(m_controller->description().sensorOrientation).value_or(0) : 0;
}

SkeletonPainterItem::LensDirection PoseEstimationPreviewModel::lensDirection() const
{
    return SkeletonPainterItem::lensOf(m_controller ? m_controller->description().lensDirection
                                                    : CameraLensDirection::back);
}

double PoseEstimationPreviewModel::minLikelihood() const
{
    return m_camera ? m_camera->settings().landmarkMinLikelihood() : 0.5;
}

} // namespace movara
