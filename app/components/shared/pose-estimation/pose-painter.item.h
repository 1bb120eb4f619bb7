#pragma once

#include "components/shared/pose-estimation/skeleton-painter.item.h"

namespace movara {

/// Draws the twelve main bones and joints of every detected person over the camera image, with a soft glow
/// beneath the lines so that they stay visible on a light background.
class PosePainter : public SkeletonPainterItem {
    Q_OBJECT
    QML_ELEMENT
    /// Landmarks below this likelihood are left out.
    Q_PROPERTY(double minLikelihood READ minLikelihood WRITE setMinLikelihood NOTIFY minLikelihoodChanged)
public:
    explicit PosePainter(QQuickItem *parent = nullptr) : SkeletonPainterItem(parent) {}

    double minLikelihood() const { return m_minLikelihood; }
    void setMinLikelihood(double value);
    SkeletonDrawing drawing() const;
    void paint(QPainter *painter) override;

signals:
    void minLikelihoodChanged();

private:
    double m_minLikelihood = 0.5;
};

} // namespace movara
