#include "components/shared/pose-estimation/skeleton-painter.item.h"

namespace movara {

const std::vector<Pose> &PoseList::poses() const
{
    static const std::vector<Pose> none;
    return m_poses ? *m_poses : none;
}

SkeletonPainterItem::SkeletonPainterItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SkeletonPainterItem::setPoses(const PoseList &poses)
{
    if (poses == m_poses)
        return;
    m_poses = poses;
    emit posesChanged();
    requestRepaint();
}

void SkeletonPainterItem::setImageSize(QSize size)
{
    if (size == m_imageSize)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
    requestRepaint();
}

void SkeletonPainterItem::setImageRotation(int rotation)
{
    if (rotation == m_rotation)
        return;
    m_rotation = rotation;
    emit imageRotationChanged();
}

void SkeletonPainterItem::setLensDirection(LensDirection lens)
{
    if (lens == m_lens)
        return;
    m_lens = lens;
    emit lensDirectionChanged();
}

SkeletonPainterItem::LensDirection SkeletonPainterItem::lensOf(CameraLensDirection direction)
{
    switch (direction) {
    case CameraLensDirection::front:
        return Front;
    case CameraLensDirection::external:
        return External;
    case CameraLensDirection::back:
        break;
    }
    return Back;
}

PoseCoordinates SkeletonPainterItem::coordinates() const
{
    const CameraLensDirection lens = m_lens == Front      ? CameraLensDirection::front
                                     : m_lens == External ? CameraLensDirection::external
                                                          : CameraLensDirection::back;
    return PoseCoordinates{size(), QSizeF(m_imageSize), m_rotation, lens};
}

void SkeletonPainterItem::requestRepaint()
{
    ++m_repaintRequests;
    update();
}

} // namespace movara
