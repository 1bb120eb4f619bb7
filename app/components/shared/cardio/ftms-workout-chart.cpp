#include "components/shared/cardio/ftms-workout-chart.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara {

FtmsChartGeometry ftmsChartGeometry(const std::vector<FtmsWorkoutDataPoint> &samples, const FtmsValueSelector &selector)
{
    FtmsChartGeometry geometry;
    std::optional<int64_t> startUs;
    for (const FtmsWorkoutDataPoint &sample : samples) {
        if (!sample.timestamp)
            continue;
        if (!startUs)
            startUs = sample.timestamp->epochUs;
        // Integer division truncates toward zero, as whole elapsed seconds are counted.
        const int64_t seconds = (sample.timestamp->epochUs - *startUs) / 1000000;
        geometry.points.push_back({std::max<int64_t>(seconds, 0), selector(sample)});
    }
    std::stable_sort(geometry.points.begin(), geometry.points.end(),
                     [](const FtmsChartPoint &a, const FtmsChartPoint &b) { return a.x < b.x; });

    FtmsChartBounds &bounds = geometry.bounds;
    if (geometry.points.empty())
        return geometry;
    const int64_t largestX = geometry.points.back().x;
    bounds.maxX = largestX == 0 ? 1 : static_cast<double>(largestX);
    const auto [lowest, highest] = std::minmax_element(
        geometry.points.begin(), geometry.points.end(),
        [](const FtmsChartPoint &a, const FtmsChartPoint &b) { return a.y < b.y; });
    bounds.minY = lowest->y < 0 ? lowest->y * 1.1 : 0;
    bounds.maxY = highest->y > 0 ? std::ceil(highest->y * 1.2) : 10;
    bounds.xInterval = bounds.maxX - bounds.minX > 0 ? (bounds.maxX - bounds.minX) / 6 : 1;
    bounds.yInterval = bounds.maxY - bounds.minY > 0 ? (bounds.maxY - bounds.minY) / 5 : 1;
    return geometry;
}

std::string ftmsChartTimeLabel(double seconds)
{
    if (seconds < 0 || std::isnan(seconds))
        return {};
    const auto minutes = static_cast<int64_t>(std::floor(seconds / 60));
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, 60)));
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::vector<double> ftmsChartTicks(double from, double to, double interval)
{
    std::vector<double> ticks;
    if (!(interval > 0) || to < from)
        return ticks;
    // Counted rather than summed, so that a sixth of a span still ends exactly on its last line.
    const double span = (to - from) / interval;
    const auto steps = static_cast<int64_t>(std::floor(span + 1e-9));
    for (int64_t step = 0; step <= steps; ++step)
        ticks.push_back(step == steps && std::abs(span - steps) < 1e-9 ? to : from + step * interval);
    return ticks;
}

FtmsWorkoutChartModel::FtmsWorkoutChartModel(const std::vector<FtmsWorkoutDataPoint> &samples,
                                             const FtmsValueSelector &selector, FtmsValueFormatter axisFormatter,
                                             FtmsValueFormatter tooltipFormatter, QObject *parent)
    : QObject(parent), m_geometry(ftmsChartGeometry(samples, selector)), m_axisFormatter(std::move(axisFormatter)),
      m_tooltipFormatter(std::move(tooltipFormatter))
{
}

QVariantList FtmsWorkoutChartModel::xTicks() const
{
    QVariantList ticks;
    const FtmsChartBounds &b = m_geometry.bounds;
    for (double position : ftmsChartTicks(b.minX, b.maxX, b.xInterval))
        ticks.append(QVariantMap{{"position", position},
                                 {"label", QString::fromStdString(ftmsChartTimeLabel(position))}});
    return ticks;
}

QVariantList FtmsWorkoutChartModel::yTicks() const
{
    QVariantList ticks;
    const FtmsChartBounds &b = m_geometry.bounds;
    for (double position : ftmsChartTicks(b.minY, b.maxY, b.yInterval))
        ticks.append(QVariantMap{{"position", position},
                                 {"label", m_axisFormatter ? m_axisFormatter(position) : QString::number(position)}});
    return ticks;
}

QPointF FtmsWorkoutChartModel::pixelOf(double x, double y, double width, double height) const
{
    const FtmsChartBounds &b = m_geometry.bounds;
    return {(x - b.minX) / (b.maxX - b.minX) * width, height - (y - b.minY) / (b.maxY - b.minY) * height};
}

QVariantList FtmsWorkoutChartModel::plot(double width, double height) const
{
    QVariantList pixels;
    for (const FtmsChartPoint &point : m_geometry.points)
        pixels.append(pixelOf(static_cast<double>(point.x), point.y, width, height));
    return pixels;
}

QVariantList FtmsWorkoutChartModel::area(double width, double height) const
{
    QVariantList outline = plot(width, height);
    if (outline.isEmpty())
        return outline;
    const double lastX = outline.last().toPointF().x();
    const double firstX = outline.first().toPointF().x();
    outline.append(QPointF(lastX, height));
    outline.append(QPointF(firstX, height));
    outline.append(outline.first());
    return outline;
}

int FtmsWorkoutChartModel::nearestPoint(double pixelX, double width) const
{
    if (m_geometry.points.empty() || width <= 0)
        return -1;
    const FtmsChartBounds &b = m_geometry.bounds;
    const double x = b.minX + pixelX / width * (b.maxX - b.minX);
    int nearest = 0;
    for (int i = 1; i < pointCount(); ++i) {
        if (std::abs(m_geometry.points[i].x - x) < std::abs(m_geometry.points[nearest].x - x))
            nearest = i;
    }
    return nearest;
}

QString FtmsWorkoutChartModel::tooltipText(int index) const
{
    if (index < 0 || index >= pointCount())
        return {};
    const FtmsChartPoint &point = m_geometry.points[index];
    const QString value = m_tooltipFormatter ? m_tooltipFormatter(point.y) : QString::number(point.y);
    return QString::fromStdString(ftmsChartTimeLabel(static_cast<double>(point.x))) + "\n" + value;
}

} // namespace movara
