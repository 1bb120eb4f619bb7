#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "utils/utils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace movara::statistics {

namespace {

constexpr double kChartDayMs = 86'400'000;

/// Rounded half away from zero, as every shown number is.
double roundAway(double value)
{
    return std::round(value);
}

std::vector<ChartSpot> spotsOf(const std::vector<ExerciseSetChartDataPoint> &points, AxisMetric metric)
{
    std::vector<ChartSpot> spots;
    spots.reserve(points.size());
    for (const ExerciseSetChartDataPoint &point : points)
        spots.push_back({double(point.timestamp), BaseExerciseChartModel::valueOf(point, metric)});
    return spots;
}

bool anyAboveZero(const std::vector<ChartSpot> &spots)
{
    return std::any_of(spots.begin(), spots.end(), [](const ChartSpot &spot) { return spot.y > 0; });
}

} // namespace

void BaseExerciseChartModel::setPoints(std::vector<ExerciseSetChartDataPoint> points, AxisMetric primary,
                                       AxisMetric secondary, int64_t nowMs)
{
    m_points = std::move(points);
    m_nowMs = nowMs;
    m_primary = spotsOf(m_points, primary);
    m_secondary = spotsOf(m_points, secondary);
    m_hasPrimary = anyAboveZero(m_primary);
    m_hasSecondary = anyAboveZero(m_secondary);
    m_primaryScale = scaleOf(m_primary);
    m_secondaryScale = scaleOf(m_secondary);
    emit changed();
}

double BaseExerciseChartModel::valueOf(const ExerciseSetChartDataPoint &point, AxisMetric metric)
{
    // A mean or a sum carries no set and is in the display unit already.
    const std::optional<std::string> weightUnit = point.set ? point.set->weightUnit : std::nullopt;
    switch (metric) {
    case AxisMetric::REPS:
        return point.reps;
    case AxisMetric::ONE_RM:
        return point.set ? convertWeightForDisplay(weightUnit, point.oneRm.value_or(0)) : point.oneRm.value_or(0);
    case AxisMetric::WEIGHT:
        return point.set ? convertWeightForDisplay(weightUnit, point.weight.value_or(0)) : point.weight.value_or(0);
    case AxisMetric::DISTANCE:
        return point.set ? convertDistanceForDisplay(point.set->distanceUnit, point.reps) : point.reps;
    case AxisMetric::PROGRESSION_INDEX:
        return point.progressionIndex.value_or(0);
    }
    return 0;
}

double BaseExerciseChartModel::niceInterval(double range)
{
    if (!(range > 0))
        return 1;
    const double exponent = std::floor(std::log(range / 5) / std::log(10.0));
    const double magnitude = std::pow(10.0, exponent);
    const double ratio = range / 5 / magnitude;
    const double factor = ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10;
    return factor * magnitude;
}

QString BaseExerciseChartModel::formatTick(double value)
{
    if (value == std::round(value))
        return QString::number(int64_t(std::round(value)));
    return QString::number(value, 'f', 1);
}

QString BaseExerciseChartModel::dayMonth(double epochMs)
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(int64_t(epochMs)).toLocalTime().date();
    return QStringLiteral("%1/%2").arg(date.day()).arg(date.month());
}

std::optional<ChartScale> BaseExerciseChartModel::scaleOf(const std::vector<ChartSpot> &spots)
{
    if (!anyAboveZero(spots))
        return std::nullopt;
    ChartScale scale;
    const auto [minX, maxX] = std::minmax_element(spots.begin(), spots.end(),
                                                  [](const ChartSpot &a, const ChartSpot &b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(spots.begin(), spots.end(),
                                                  [](const ChartSpot &a, const ChartSpot &b) { return a.y < b.y; });
    scale.minX = minX->x;
    scale.maxX = maxX->x;
    scale.minY = std::max(0.0, roundAway(minY->y * 0.8));
    scale.maxY = roundAway(maxY->y * 1.2);
    scale.step = niceInterval(scale.maxY - scale.minY);
    scale.xStep = std::max(1.0, (scale.maxX - scale.minX) / 5);
    return scale;
}

ChartScale BaseExerciseChartModel::noDataScale() const
{
    ChartScale scale;
    scale.maxX = double(m_nowMs);
    scale.minX = scale.maxX - 30 * kChartDayMs;
    scale.minY = 0;
    scale.maxY = 10;
    scale.step = 2;
    scale.xStep = (scale.maxX - scale.minX) / 5;
    return scale;
}

std::vector<ChartLabel> BaseExerciseChartModel::valueLabels(const ChartScale &scale)
{
    std::vector<ChartLabel> labels;
    const double first = std::floor(scale.minY / scale.step) * scale.step;
    for (double value = first; value <= scale.maxY + 1e-9 && labels.size() < 200; value += scale.step) {
        if (value <= scale.minY + 1e-9 || value >= scale.maxY - 1e-9)
            continue; // never at the ends of the axis
        labels.push_back({value, formatTick(value)});
    }
    return labels;
}

std::vector<ChartLabel> BaseExerciseChartModel::timeLabels(const ChartScale &scale, bool withEnds)
{
    std::vector<ChartLabel> labels;
    if (scale.maxX <= scale.minX) {
        labels.push_back({scale.minX, dayMonth(scale.minX)});
        return labels;
    }
    for (double x = scale.minX; x <= scale.maxX + 0.5 && labels.size() < 50; x += scale.xStep) {
        const bool end = x <= scale.minX || x >= scale.maxX - 0.5;
        if (end && !withEnds)
            continue;
        labels.push_back({x, dayMonth(x)});
    }
    return labels;
}

QRectF BaseExerciseChartModel::plotArea(double width, double height)
{
    return QRectF(kLeftReserve + 8, kTopGap, std::max(1.0, width - kLeftReserve - kRightReserve - 16),
                  std::max(1.0, height - kBottomReserve - kTopGap));
}

QPointF BaseExerciseChartModel::place(const ChartSpot &spot, const ChartScale &scale, const QRectF &area)
{
    // A time axis of no width puts its points in the middle.
    const double xShare = scale.maxX > scale.minX ? (spot.x - scale.minX) / (scale.maxX - scale.minX) : 0.5;
    const double yShare = scale.maxY > scale.minY ? (spot.y - scale.minY) / (scale.maxY - scale.minY) : 0.5;
    return {area.left() + xShare * area.width(), area.bottom() - yShare * area.height()};
}

std::optional<int> BaseExerciseChartModel::pointAt(QPointF position, double width, double height) const
{
    // The secondary layer takes presses only while the primary line has nothing to show.
    const bool primaryTakes = m_hasPrimary;
    const std::vector<ChartSpot> &spots = primaryTakes ? m_primary : m_secondary;
    const std::optional<ChartScale> &scale = primaryTakes ? m_primaryScale : m_secondaryScale;
    if (!scale)
        return std::nullopt;
    const QRectF area = plotArea(width, height);
    for (const ChartSpot &spot : spots) {
        const QPointF at = place(spot, *scale, area);
        if (std::hypot(at.x() - position.x(), at.y() - position.y()) > kTouchDistance)
            continue;
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            if (m_points[i].timestamp == int64_t(spot.x))
                return int(i);
        }
    }
    return std::nullopt;
}

} // namespace movara::statistics
