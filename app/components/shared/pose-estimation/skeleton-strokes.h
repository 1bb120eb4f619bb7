#pragma once

#include "components/shared/pose-estimation/pose-skeleton.h"

#include <QColor>

class QPainter;

namespace movara::skeleton_strokes {

/// The white glow beneath a bone: a width-8 stroke at 15 % blurred with a sigma of 4, laid down as one wider,
/// fainter stroke, since a painted item has no blur of its own.
void drawGlow(QPainter &painter, const SkeletonLine &line);
void drawLine(QPainter &painter, const SkeletonLine &line, const QColor &color, double width);
/// A ring of radius 6 at 30 % around a white dot of radius 4.
void drawJoint(QPainter &painter, QPointF at);
void drawDot(QPainter &painter, QPointF at, const QColor &color, double radius);

} // namespace movara::skeleton_strokes
