#pragma once

#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

/// The distance chart of a set: the last ten seconds of samples as points in centimetres, and the axes.
struct TavikDistanceChart {
    /// x is the index among the shown samples, y the sample in whole centimetres.
    std::vector<QPointF> points;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    /// The values of the left axis, one every 5 cm inside the axis; empty at its ends.
    std::vector<double> labelValues;
};

constexpr int kTavikChartSeconds = 10;
constexpr double kTavikLabelStepCm = 5;

/// The samples of the window (`sampleRate` × 10 newest) as a chart; none when the window holds no sample,
/// as while the sensor does not measure (a rate of 0).
std::optional<TavikDistanceChart> tavikDistanceChart(const std::vector<int64_t> &samples, int sampleRate);

} // namespace movara
