#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movara {

/// One plotted sample: whole seconds since the first sample, and the metric's value.
struct FtmsChartPoint {
    int64_t x = 0;
    double y = 0;
    bool operator==(const FtmsChartPoint &) const = default;
};

/// The plotted range of a chart and the spacing of its grid lines and axis labels.
struct FtmsChartBounds {
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 10;
    double xInterval = 1;
    double yInterval = 1;
    bool operator==(const FtmsChartBounds &) const = default;
};

struct FtmsChartGeometry {
    /// In time order; empty when no sample can be placed in time.
    std::vector<FtmsChartPoint> points;
    FtmsChartBounds bounds;
};

using FtmsValueSelector = std::function<double(const FtmsWorkoutDataPoint &)>;
using FtmsValueFormatter = std::function<QString(double)>;

/// Places the samples on the time axis and derives the chart's bounds. A sample without a timestamp has
/// no place in time and is left out; the first sample that has one is the chart's start, and a sample
/// stamped before it is drawn at the start.
FtmsChartGeometry ftmsChartGeometry(const std::vector<FtmsWorkoutDataPoint> &samples, const FtmsValueSelector &selector);

/// A position on the time axis as minutes:seconds ("0:00", "1:15", "61:05"); empty for a negative one.
std::string ftmsChartTimeLabel(double seconds);

/// The positions of grid lines and labels: from `from` up to `to` every `interval`, both ends included.
std::vector<double> ftmsChartTicks(double from, double to, double interval);

/// One metric of a finished cardio workout over time, ready to draw: the points, the axes with their
/// labels, and the tooltip of a touched point. The caller picks the metric and its formatting.
class FtmsWorkoutChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view that chooses the metric.")
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(int pointCount READ pointCount CONSTANT)
    Q_PROPERTY(double minX READ minX CONSTANT)
    Q_PROPERTY(double maxX READ maxX CONSTANT)
    Q_PROPERTY(double minY READ minY CONSTANT)
    Q_PROPERTY(double maxY READ maxY CONSTANT)
    /// The bottom axis: a list of {position, label}, one every horizontal interval.
    Q_PROPERTY(QVariantList xTicks READ xTicks CONSTANT)
    /// The left axis: a list of {position, label}, one every vertical interval.
    Q_PROPERTY(QVariantList yTicks READ yTicks CONSTANT)
public:
    FtmsWorkoutChartModel(const std::vector<FtmsWorkoutDataPoint> &samples, const FtmsValueSelector &selector,
                          FtmsValueFormatter axisFormatter, FtmsValueFormatter tooltipFormatter,
                          QObject *parent = nullptr);

    const FtmsChartGeometry &geometry() const { return m_geometry; }
    bool isEmpty() const { return m_geometry.points.empty(); }
    static QString emptyText() { return QStringLiteral("No data points recorded"); }
    int pointCount() const { return static_cast<int>(m_geometry.points.size()); }
    double minX() const { return m_geometry.bounds.minX; }
    double maxX() const { return m_geometry.bounds.maxX; }
    double minY() const { return m_geometry.bounds.minY; }
    double maxY() const { return m_geometry.bounds.maxY; }
    QVariantList xTicks() const;
    QVariantList yTicks() const;

    /// Where a chart value lies in a plot area of that size, y growing downwards.
    Q_INVOKABLE QPointF pixelOf(double x, double y, double width, double height) const;
    /// The points in plot-area pixels, in time order.
    Q_INVOKABLE QVariantList plot(double width, double height) const;
    /// The outline of the area below the line: the points, then down to the plot's bottom and back.
    Q_INVOKABLE QVariantList area(double width, double height) const;
    /// The point closest in time to a horizontal pixel position; -1 without points.
    Q_INVOKABLE int nearestPoint(double pixelX, double width) const;
    /// The two lines of a point's tooltip: its time and its formatted value.
    Q_INVOKABLE QString tooltipText(int index) const;

private:
    FtmsChartGeometry m_geometry;
    FtmsValueFormatter m_axisFormatter;
    FtmsValueFormatter m_tooltipFormatter;
};

} // namespace movara
