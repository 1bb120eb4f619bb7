#pragma once

#include "components/shared/pose-estimation/skeleton-painter.item.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

class PoseEstimationInterpreter;
class VideoCapturePlayer;

/// The live camera view with the detected skeleton: follows the camera player's controller, poses and image
/// size, and the rule interpreter's status. Without a camera player, or once the camera could not be listed
/// or opened (a desktop without a camera), it says so in place of the progress indicator.
class PoseEstimationPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    /// Shown in place of the camera when none can be opened; empty while one is open or opening.
    Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY changed)
    /// Width over height of the camera box: the upright picture's proportions, 0.75 without a preview size.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY changed)
    Q_PROPERTY(movara::PoseList poses READ poses NOTIFY changed)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY changed)
    Q_PROPERTY(int imageRotation READ imageRotation NOTIFY changed)
    Q_PROPERTY(movara::SkeletonPainterItem::LensDirection lensDirection READ lensDirection NOTIFY changed)
    Q_PROPERTY(double minLikelihood READ minLikelihood NOTIFY changed)
    /// The picture behind the skeleton: the replay camera's frames are blank, so a plain dark box.
    Q_PROPERTY(QColor frameColor READ frameColor CONSTANT)
public:
    /// Over the process-wide camera player and rule interpreter, when they exist.
    explicit PoseEstimationPreviewModel(QObject *parent = nullptr);
    PoseEstimationPreviewModel(VideoCapturePlayer *camera, PoseEstimationInterpreter *rules,
                               QObject *parent = nullptr);

    bool ready() const;
    QString unavailableText() const;
    double aspectRatio() const;
    bool showsSkeleton() const;
    PoseList poses() const { return m_poses; }
    QSize imageSize() const { return m_imageSize.value_or(QSize()); }
    int imageRotation() const;
    SkeletonPainterItem::LensDirection lensDirection() const;
    double minLikelihood() const;
    QColor frameColor() const { return QColor(0x12, 0x12, 0x12); }

signals:
    void changed();

private:
    VideoCapturePlayer *m_camera;
    ICameraController *m_controller = nullptr;
    PoseList m_poses;
    std::optional<QSize> m_imageSize;
    bool m_unavailable = false;
};

} // namespace movara
