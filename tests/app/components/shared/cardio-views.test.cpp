#include "components/shared/cardio/ftms-workout-chart.h"
#include "components/shared/cardio/metric-stat-card.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace movara {
namespace {

/// A sample taken `offsetMs` after a fixed start, carrying `value` as its power; no time when the offset is absent.
FtmsWorkoutDataPoint chartSample(std::optional<int64_t> offsetMs, double value)
{
    FtmsWorkoutDataPoint sample;
    if (offsetMs)
        sample.timestamp = DateTime::localFromMs(1'700'000'000'000 + *offsetMs);
    sample.power = static_cast<int64_t>(value);
    return sample;
}

double chartPower(const FtmsWorkoutDataPoint &sample) { return static_cast<double>(sample.power.value_or(0)); }

struct GeometryCase {
    const char *name;
    std::vector<FtmsWorkoutDataPoint> samples;
    std::vector<FtmsChartPoint> points;
    FtmsChartBounds bounds;
};

class ChartGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(ChartGeometry, PlacesSamplesInTimeAndDerivesTheAxes)
{
    const GeometryCase &c = GetParam();
    const FtmsChartGeometry geometry = ftmsChartGeometry(c.samples, chartPower);
    EXPECT_EQ(geometry.points, c.points);
    EXPECT_DOUBLE_EQ(geometry.bounds.minX, c.bounds.minX);
    EXPECT_DOUBLE_EQ(geometry.bounds.maxX, c.bounds.maxX);
    EXPECT_DOUBLE_EQ(geometry.bounds.minY, c.bounds.minY);
    EXPECT_DOUBLE_EQ(geometry.bounds.maxY, c.bounds.maxY);
    EXPECT_DOUBLE_EQ(geometry.bounds.xInterval, c.bounds.xInterval);
    EXPECT_DOUBLE_EQ(geometry.bounds.yInterval, c.bounds.yInterval);
}

INSTANTIATE_TEST_SUITE_P(
    , ChartGeometry,
    testing::Values(
        GeometryCase{"single", {chartSample(0, 120)}, {{0, 120}}, {0, 1, 0, 144, 1.0 / 6, 144.0 / 5}},
        GeometryCase{"allZero", {chartSample(0, 0), chartSample(30'000, 0)}, {{0, 0}, {30, 0}}, {0, 30, 0, 10, 5, 2}},
        GeometryCase{"largest250",
                     {chartSample(0, 100), chartSample(60'000, 250), chartSample(120'000, 180)},
                     {{0, 100}, {60, 250}, {120, 180}},
                     {0, 120, 0, 300, 20, 60}},
        GeometryCase{"negatives", {chartSample(0, -5), chartSample(10'000, -2)}, {{0, -5}, {10, -2}}, {0, 10, -5.5, 10, 10.0 / 6, 3.1}},
        // Listed out of time order, one sample stamped before the first: drawn in time order, the early one at 0.
        GeometryCase{"outOfOrder",
                     {chartSample(10'000, 1), chartSample(40'000, 4), chartSample(20'000, 2), chartSample(-5'000, 9)},
                     {{0, 1}, {0, 9}, {10, 2}, {30, 4}},
                     {0, 30, 0, 11, 5, 2.2}},
        GeometryCase{"truncatesSeconds", {chartSample(0, 10), chartSample(75'900, 20)}, {{0, 10}, {75, 20}}, {0, 75, 0, 24, 12.5, 4.8}},
        // A sample without a time has no place on the axis; the first one with a time starts the chart.
        GeometryCase{"untimedSkipped",
                     {chartSample(std::nullopt, 500), chartSample(5'000, 10), chartSample(std::nullopt, 700), chartSample(11'000, 20)},
                     {{0, 10}, {6, 20}},
                     {0, 6, 0, 24, 1, 4.8}}),
    [](const testing::TestParamInfo<GeometryCase> &info) { return std::string(info.param.name); });

TEST(ChartGeometryWithoutTime, HasNoPoints)
{
    EXPECT_TRUE(ftmsChartGeometry({}, chartPower).points.empty());
    EXPECT_TRUE(ftmsChartGeometry({chartSample(std::nullopt, 3)}, chartPower).points.empty());
}

TEST(ChartAxes, LabelsTimeAsMinutesAndSeconds)
{
    EXPECT_EQ(ftmsChartTimeLabel(0), "0:00");
    EXPECT_EQ(ftmsChartTimeLabel(75), "1:15");
    EXPECT_EQ(ftmsChartTimeLabel(75.9), "1:15");
    EXPECT_EQ(ftmsChartTimeLabel(3665), "61:05");
    EXPECT_EQ(ftmsChartTimeLabel(-1), "");
}

TEST(ChartAxes, PutsALineEveryIntervalUpToTheEnd)
{
    EXPECT_EQ(ftmsChartTicks(0, 300, 60), (std::vector<double>{0, 60, 120, 180, 240, 300}));
    const std::vector<double> negative = ftmsChartTicks(-5.5, 10, 3.1);
    ASSERT_EQ(negative.size(), 6u);
    EXPECT_DOUBLE_EQ(negative[1], -2.4);
    EXPECT_EQ(negative.back(), 10.0);
    EXPECT_TRUE(ftmsChartTicks(0, 10, 0).empty());
    const std::vector<double> sixths = ftmsChartTicks(0, 1, 1.0 / 6);
    ASSERT_EQ(sixths.size(), 7u);
    EXPECT_EQ(sixths.back(), 1.0);
}

TEST(ChartModel, FormatsAxisLabelsAndTheTouchedPointsTooltip)
{
    const FtmsWorkoutChartModel chart(
        {chartSample(0, 100), chartSample(75'900, 250)}, chartPower,
        [](double v) { return QString::number(v) + " W"; }, [](double v) { return QString::number(v) + " watts"; });
    const QVariantList yTicks = chart.yTicks();
    ASSERT_EQ(yTicks.size(), 6);
    EXPECT_EQ(yTicks.last().toMap().value("label").toString(), "300 W");
    EXPECT_EQ(chart.xTicks().last().toMap().value("label").toString(), "1:15");

    // A touch near the right edge takes the last sample, whose time is cut to whole seconds.
    const int touched = chart.nearestPoint(390, 400);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(chart.tooltipText(touched), "1:15\n250 watts");
    EXPECT_EQ(chart.tooltipText(5), "");
}

TEST(ChartModel, MapsValuesIntoThePlotWithYGrowingDownwards)
{
    const FtmsWorkoutChartModel chart({chartSample(0, 0), chartSample(60'000, 250)}, chartPower, {}, {});
    EXPECT_EQ(chart.plot(600, 300), (QVariantList{QPointF(0, 300), QPointF(600, 300 - 250.0 / 300 * 300)}));
    const QVariantList area = chart.area(600, 300);
    ASSERT_EQ(area.size(), 5);
    EXPECT_EQ(area[2].toPointF(), QPointF(600, 300));
    EXPECT_EQ(area[3].toPointF(), QPointF(0, 300));

    const FtmsWorkoutChartModel empty({}, chartPower, {}, {});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.nearestPoint(10, 400), -1);
    EXPECT_TRUE(empty.plot(600, 300).isEmpty());
}

TEST(MetricColors, FollowTheThemesBrightness)
{
    EXPECT_EQ(MetricColors::color(MetricColors::HeartRate, false), QColor::fromRgba(0xFFE91E63));
    EXPECT_EQ(MetricColors::color(MetricColors::HeartRate, true), QColor::fromRgba(0xFFEF5350));
    EXPECT_EQ(MetricColors::color(MetricColors::Energy, false), QColor::fromRgba(0xFFFFC107));
    EXPECT_EQ(MetricColors::color(MetricColors::Power, true), QColor::fromRgba(0xFFFFB74D));
    // The QML kinds and the C++ ones are one order.
    EXPECT_EQ(metricColorOf(MetricColor::distance), AdaptiveColor(0xFF26C6DA, 0xFF00BCD4));
    EXPECT_EQ(MetricColors::color(MetricColors::Distance, true), QColor::fromRgba(0xFF26C6DA));
    EXPECT_EQ(MetricColors::color(42, false), QColor::fromRgba(0xFFFF9800));
}

} // namespace
} // namespace movara
