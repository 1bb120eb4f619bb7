#include "components/pages/workout-page/workout-exercise-items/tavik-distance-chart.geometry.h"

#include <algorithm>
#include <cmath>

namespace movara {

std::optional<TavikDistanceChart> tavikDistanceChart(const std::vector<int64_t> &samples, int sampleRate)
{
    const size_t window = static_cast<size_t>(std::max(0, sampleRate) * kTavikChartSeconds);
    const size_t shown = std::min(window, samples.size());
    if (shown == 0)
        return std::nullopt;
    const auto begin = samples.end() - static_cast<std::ptrdiff_t>(shown);
    const auto [lowest, highest] = std::minmax_element(begin, samples.end());
    const double lo = static_cast<double>(*lowest);
    const double hi = static_cast<double>(*highest);
    const double bottom = std::max(0.0, lo - 0.1 * (hi - lo));

    TavikDistanceChart chart;
    chart.points.reserve(shown);
    int index = 0;
    for (auto it = begin; it != samples.end(); ++it, ++index)
        chart.points.emplace_back(index, std::round(static_cast<double>(*it) / 10.0));
    chart.maxX = static_cast<double>(std::max(shown, window) - 1);
    chart.minY = bottom / 10.0;
    chart.maxY = std::max((hi + 0.4 * (hi - lo)) / 10.0, chart.minY + 25);
    for (double value = std::ceil(chart.minY / kTavikLabelStepCm) * kTavikLabelStepCm; value <= chart.maxY;
         value += kTavikLabelStepCm) {
        if (value > chart.minY && value < chart.maxY)
            chart.labelValues.push_back(value);
    }
    return chart;
}

} // namespace movara
