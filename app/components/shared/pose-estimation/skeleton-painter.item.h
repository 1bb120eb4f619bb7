#pragma once

#include "components/shared/pose-estimation/pose-skeleton.h"

#include <QQuickPaintedItem>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The poses of one processed frame as QML hands them on; equal only to the very same list.
class PoseList {
    Q_GADGET
    QML_VALUE_TYPE(poseList)
public:
    PoseList() = default;
    explicit PoseList(PoseListPtr poses) : m_poses(std::move(poses)) {}
    const std::vector<Pose> &poses() const;
    bool isEmpty() const { return poses().empty(); }
    bool operator==(const PoseList &other) const { return m_poses == other.m_poses; }

private:
    PoseListPtr m_poses;
};

/// What both skeleton painters share: the poses, the analysed image's size, its rotation and the lens. Only
/// a new pose list or another image size draws again; the rotation and the lens follow the camera, which
/// delivers a new list with its next frame anyway.
class SkeletonPainterItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movara::PoseList poses READ poses WRITE setPoses NOTIFY posesChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(int imageRotation READ imageRotation WRITE setImageRotation NOTIFY imageRotationChanged)
    Q_PROPERTY(LensDirection lensDirection READ lensDirection WRITE setLensDirection NOTIFY lensDirectionChanged)
public:
    enum LensDirection { Front, Back, External };
    Q_ENUM(LensDirection)

    explicit SkeletonPainterItem(QQuickItem *parent = nullptr);

    const PoseList &poses() const { return m_poses; }
    void setPoses(const PoseList &poses);
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(QSize size);
    int imageRotation() const { return m_rotation; }
    void setImageRotation(int rotation);
    LensDirection lensDirection() const { return m_lens; }
    void setLensDirection(LensDirection lens);

    static LensDirection lensOf(CameraLensDirection direction);
    PoseCoordinates coordinates() const;
    /// How often the painter asked to draw again, for the tests of its repaint rules.
    int repaintRequests() const { return m_repaintRequests; }

signals:
    void posesChanged();
    void imageSizeChanged();
    void imageRotationChanged();
    void lensDirectionChanged();

protected:
    void requestRepaint();

private:
    PoseList m_poses;
    QSize m_imageSize;
    int m_rotation = 0;
    LensDirection m_lens = Back;
    int m_repaintRequests = 0;
};

} // namespace movara
