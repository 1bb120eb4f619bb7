#pragma once

#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara::statistics {

/// A point of a chart line: x in epoch milliseconds, y the metric's value.
struct ChartSpot {
    double x = 0;
    double y = 0;
};

/// The scales of one chart layer.
struct ChartScale {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    /// Between value labels.
    double step = 1;
    /// Milliseconds between time labels.
    double xStep = 1;
};

/// A label of an axis: where it stands (an x in epoch milliseconds or a value) and its text.
struct ChartLabel {
    double at = 0;
    QString text;
};

/// What the progress chart draws: the primary and secondary lines over the time of the points, each on its
/// own value scale (primary left, secondary right), or the empty 30-day frame; and which point a press at a
/// place of the chart means.
class BaseExerciseChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(QString noDataText READ noDataText CONSTANT)
public:
    /// Reserved at the left, right and bottom for the labels.
    static constexpr double kLeftReserve = 20;
    static constexpr double kRightReserve = 20;
    static constexpr double kBottomReserve = 22;
    static constexpr double kTopGap = 8;
    /// How near a press must be to a spot to take it.
    static constexpr double kTouchDistance = 10;

    using QObject::QObject;

    /// The points, newest first, and the metrics of the two layers.
    void setPoints(std::vector<ExerciseSetChartDataPoint> points, AxisMetric primary, AxisMetric secondary, int64_t nowMs);

    const std::vector<ExerciseSetChartDataPoint> &points() const { return m_points; }
    const std::vector<ChartSpot> &primarySpots() const { return m_primary; }
    const std::vector<ChartSpot> &secondarySpots() const { return m_secondary; }
    bool hasPrimary() const { return m_hasPrimary; }
    bool hasSecondary() const { return m_hasSecondary; }
    bool hasData() const { return m_hasPrimary || m_hasSecondary; }
    QString noDataText() const { return QStringLiteral("No data available"); }
    /// The scale of a layer with something to draw.
    std::optional<ChartScale> primaryScale() const { return m_primaryScale; }
    std::optional<ChartScale> secondaryScale() const { return m_secondaryScale; }
    /// The empty frame: the 30 days to now, values 0 to 10.
    ChartScale noDataScale() const;

    /// The y of a point by the metric, in the display unit.
    static double valueOf(const ExerciseSetChartDataPoint &point, AxisMetric metric);
    static double niceInterval(double range);
    static QString formatTick(double value);
    /// The local date as day and month without leading zeros: "5/3".
    static QString dayMonth(double epochMs);
    /// The scale of a layer's spots; none when no spot is above 0.
    static std::optional<ChartScale> scaleOf(const std::vector<ChartSpot> &spots);
    /// Value labels at each step, not at the ends; time labels at each time step, not at the ends.
    static std::vector<ChartLabel> valueLabels(const ChartScale &scale);
    static std::vector<ChartLabel> timeLabels(const ChartScale &scale, bool withEnds = false);
    /// The area the lines are drawn in, inside a chart of that size.
    static QRectF plotArea(double width, double height);
    static QPointF place(const ChartSpot &spot, const ChartScale &scale, const QRectF &area);

    /// The point a press at the place means, as the layer that takes presses sees it: the first spot within
    /// 10 pixels gives the time, and the first point of that time is the one; none when no spot is near or
    /// there is no data.
    std::optional<int> pointAt(QPointF position, double width, double height) const;

signals:
    void changed();

private:
    std::vector<ExerciseSetChartDataPoint> m_points;
    std::vector<ChartSpot> m_primary;
    std::vector<ChartSpot> m_secondary;
    std::optional<ChartScale> m_primaryScale;
    std::optional<ChartScale> m_secondaryScale;
    bool m_hasPrimary = false;
    bool m_hasSecondary = false;
    int64_t m_nowMs = 0;
};

} // namespace movara::statistics
