#pragma once

#include "components/shared/cardio/metric-stat-card.h"
#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara::followalong {

/// One live reading of a fitness machine, ready to show.
struct MetricSpec {
    std::string label;
    std::string value;
    std::string unit;
    /// A Material icon name.
    std::string icon;
    MetricColor kind = MetricColor::power;
    bool operator==(const MetricSpec &) const = default;
};

/// A number with the given decimals, halves away from zero ("10.3" for 10.25 with one).
std::string fixedDecimals(double value, int decimals);

/// The two or three readings the pill shows for a machine type: power, cadence and heart rate for bikes,
/// cross trainers and rowers; speed, distance and heart rate for treadmills; the heart rate alone for any
/// other type or none. Nothing before the first sample.
std::vector<MetricSpec> selectMetrics(const std::optional<std::string> &machineType,
                                      const std::optional<FtmsWorkoutDataPoint> &sample);
/// All six readings of the sheet, whatever the machine provides (a missing number reads 0); nothing before
/// the first sample.
std::vector<MetricSpec> allAvailableMetrics(const std::optional<FtmsWorkoutDataPoint> &sample);

} // namespace movara::followalong
