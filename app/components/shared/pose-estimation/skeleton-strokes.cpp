#include "components/shared/pose-estimation/skeleton-strokes.h"

#include <QPainter>
#include <QPen>

namespace movara::skeleton_strokes {

void drawLine(QPainter &painter, const SkeletonLine &line, const QColor &color, double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line.from, line.to);
}

void drawGlow(QPainter &painter, const SkeletonLine &line)
{
    constexpr double kWidth = 8;
    constexpr double kSigma = 4;
    constexpr double kOpacity = 0.15;
    // A blur of sigma 4 spreads the width-8 stroke by about a sigma on each side at a lower density: one wide
    // stroke of the spread and a proportionally fainter white gives the same halo without an offscreen pass.
    constexpr double kSpreadWidth = kWidth + 2 * kSigma;
    drawLine(painter, line, QColor::fromRgbF(1, 1, 1, float(kOpacity * kWidth / kSpreadWidth)), kSpreadWidth);
}

void drawDot(QPainter &painter, QPointF at, const QColor &color, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(at, radius, radius);
}

void drawJoint(QPainter &painter, QPointF at)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.3), 2));
    painter.drawEllipse(at, 6, 6);
    drawDot(painter, at, Qt::white, 4);
}

} // namespace movara::skeleton_strokes
