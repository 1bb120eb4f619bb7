#pragma once

#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.model.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace movara::statistics {

/// Paints the progress chart of its model: the grid and labels, the primary line with the area below it,
/// the secondary line over it on its own scale, the marked spot; a press on a spot reports its point.
/// Changes of the lines ease over 150 ms.
class BaseExerciseChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::statistics::BaseExerciseChartModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor primaryColor MEMBER m_primaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY colorsChanged)
public:
    explicit BaseExerciseChart(QQuickItem *parent = nullptr);

    BaseExerciseChartModel *model() const { return m_model; }
    void setModel(BaseExerciseChartModel *model);

    void paint(QPainter *painter) override;

    /// Marks the spot near the place, as a hover does; false when none is near.
    Q_INVOKABLE bool markAt(double x, double y);

signals:
    void modelChanged();
    void colorsChanged();
    /// A press near a spot: the index of its point among the model's points.
    void pointPressed(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    void dataChanged();

    QPointer<BaseExerciseChartModel> m_model;
    QColor m_primaryColor{0x2196f3};
    QColor m_secondaryColor{0xff9800};
    QColor m_gridColor{0xdddddd};
    QColor m_labelColor{0x777777};
    std::vector<ChartSpot> m_previousPrimary;
    std::vector<ChartSpot> m_previousSecondary;
    QVariantAnimation m_change;
    std::optional<int> m_marked;
};

} // namespace movara::statistics
