#include "components/shared/pose-estimation/pose-painter.item.h"

#include "components/shared/pose-estimation/skeleton-strokes.h"

#include <QPainter>

namespace movara {

void PosePainter::setMinLikelihood(double value)
{
    if (value == m_minLikelihood)
        return;
    m_minLikelihood = value;
    emit minLikelihoodChanged();
    requestRepaint();
}

SkeletonDrawing PosePainter::drawing() const
{
    if (imageSize().isEmpty())
        return {};
    return cameraSkeleton(poses().poses(), coordinates(), m_minLikelihood);
}

void PosePainter::paint(QPainter *painter)
{
    const SkeletonDrawing skeleton = drawing();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const SkeletonLine &line : skeleton.lines)
        skeleton_strokes::drawGlow(*painter, line);
    for (const SkeletonLine &line : skeleton.lines)
        skeleton_strokes::drawLine(*painter, line, QColor::fromRgbF(1, 1, 1, 0.85), 3);
    for (const SkeletonDot &dot : skeleton.dots)
        skeleton_strokes::drawJoint(*painter, dot.at);
}

} // namespace movara
