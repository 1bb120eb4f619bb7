#include "components/pages/follow-along-video-player-page/metric-pill.rules.h"

#include <cmath>
#include <cstdio>

namespace movara::followalong {

namespace {

std::string integerText(const std::optional<int64_t> &value)
{
    return std::to_string(value.value_or(0));
}

MetricSpec power(const FtmsWorkoutDataPoint &sample)
{
    return {"Power", integerText(sample.power), "W", "bolt", MetricColor::power};
}

MetricSpec cadence(const FtmsWorkoutDataPoint &sample)
{
    return {"Cadence", integerText(sample.cadence), "RPM", "rotate_right", MetricColor::cadence};
}

MetricSpec speed(const FtmsWorkoutDataPoint &sample)
{
    return {"Speed", fixedDecimals(sample.speed.value_or(0), 1), "km/h", "speed", MetricColor::speed};
}

MetricSpec distance(const FtmsWorkoutDataPoint &sample)
{
    return {"Distance", fixedDecimals(sample.totalDistance.value_or(0) / 1000.0, 2), "km", "straighten",
            MetricColor::distance};
}

MetricSpec heartRate(const FtmsWorkoutDataPoint &sample)
{
    return {"Heart Rate", integerText(sample.heartRate), "BPM", "favorite", MetricColor::heartRate};
}

MetricSpec energy(const FtmsWorkoutDataPoint &sample)
{
    return {"Energy", integerText(sample.totalEnergy), "kcal", "local_fire_department", MetricColor::energy};
}

} // namespace

std::string fixedDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounded first, so that a half goes away from zero rather than to the nearest even digit.
    const double rounded = std::round(value * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

std::vector<MetricSpec> selectMetrics(const std::optional<std::string> &machineType,
                                      const std::optional<FtmsWorkoutDataPoint> &sample)
{
    if (!sample)
        return {};
    const std::string type = machineType.value_or("");
    if (type == "Indoor Bike" || type == "Cross Trainer" || type == "Rower")
        return {power(*sample), cadence(*sample), heartRate(*sample)};
    if (type == "Treadmill")
        return {speed(*sample), distance(*sample), heartRate(*sample)};
    return {heartRate(*sample)};
}

std::vector<MetricSpec> allAvailableMetrics(const std::optional<FtmsWorkoutDataPoint> &sample)
{
    if (!sample)
        return {};
    return {power(*sample), cadence(*sample), speed(*sample), distance(*sample), heartRate(*sample), energy(*sample)};
}

} // namespace movara::followalong
