#include "components/shared/cardio/metric-stat-card.h"

namespace movara {

AdaptiveColor metricColorOf(MetricColor metric)
{
    switch (metric) {
    case MetricColor::power: return {0xFFFFB74D, 0xFFFF9800};
    case MetricColor::cadence: return {0xFF42A5F5, 0xFF2196F3};
    case MetricColor::speed: return {0xFFAB47BC, 0xFF9C27B0};
    case MetricColor::heartRate: return {0xFFEF5350, 0xFFE91E63};
    case MetricColor::calories: return {0xFFFF7043, 0xFFFF5722};
    case MetricColor::duration: return {0xFF66BB6A, 0xFF4CAF50};
    case MetricColor::distance: return {0xFF26C6DA, 0xFF00BCD4};
    case MetricColor::energy: return {0xFFFFD54F, 0xFFFFC107};
    }
    return metricColorOf(MetricColor::power);
}

QColor MetricColors::color(int metric, bool dark)
{
    const MetricColor kind = metric >= Power && metric <= Energy ? static_cast<MetricColor>(metric) : MetricColor::power;
    return QColor::fromRgba(metricColorOf(kind).getColor(dark ? Brightness::dark : Brightness::light));
}

} // namespace movara
