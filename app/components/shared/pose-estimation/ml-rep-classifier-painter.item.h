#pragma once

#include "components/shared/pose-estimation/skeleton-painter.item.h"

#include <QStringList>

namespace movara {

/// The skeleton of the classifier's developer page: the bones and joints of the landmark chain that the
/// current model's features use stand out in green.
class MlRepClassifierPainter : public SkeletonPainterItem {
    Q_OBJECT
    QML_ELEMENT
    /// Landmark names in chain order ("leftShoulder", "leftElbow", ...); unknown names are left out.
    Q_PROPERTY(QStringList chain READ chainNames WRITE setChainNames NOTIFY chainChanged)
    Q_PROPERTY(double minVisibility READ minVisibility WRITE setMinVisibility NOTIFY minVisibilityChanged)
public:
    explicit MlRepClassifierPainter(QQuickItem *parent = nullptr) : SkeletonPainterItem(parent) {}

    QStringList chainNames() const;
    void setChainNames(const QStringList &names);
    const std::vector<PoseLandmarkType> &chain() const { return m_chain; }
    void setChain(std::vector<PoseLandmarkType> chain);
    double minVisibility() const { return m_minVisibility; }
    void setMinVisibility(double value);

    SkeletonDrawing drawing() const;
    void paint(QPainter *painter) override;

signals:
    void chainChanged();
    void minVisibilityChanged();

private:
    std::vector<PoseLandmarkType> m_chain;
    double m_minVisibility = 0.5;
};

} // namespace movara
