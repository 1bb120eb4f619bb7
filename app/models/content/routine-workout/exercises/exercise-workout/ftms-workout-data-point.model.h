#pragma once

#include "models/date-time.h"
#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara {

/// One sample of a fitness machine, stored on a cardio or follow-along workout. Every value may be absent.
class FtmsWorkoutDataPoint {
public:
    /// When the workout received the sample (local time).
    std::optional<DateTime> timestamp;
    /// Watts.
    std::optional<int64_t> power;
    std::optional<int64_t> averagePower;
    /// Revolutions per minute.
    std::optional<int64_t> cadence;
    std::optional<int64_t> averageCadence;
    /// Kilometres per hour.
    std::optional<double> speed;
    std::optional<double> averageSpeed;
    /// The workout's distance after this sample, kilometres.
    std::optional<double> distance;
    /// The machine's own total distance, metres.
    std::optional<double> totalDistance;
    std::optional<int64_t> resistanceLevel;
    /// Beats per minute.
    std::optional<int64_t> heartRate;
    /// Tenths of a MET, as the machine sends it.
    std::optional<int64_t> metabolicEquivalent;
    /// Seconds.
    std::optional<int64_t> elapsedTime;
    std::optional<int64_t> remainingTime;
    /// Kilocalories, per hour and per minute.
    std::optional<int64_t> totalEnergy;
    std::optional<int64_t> energyPerHour;
    std::optional<int64_t> energyPerMinute;

    /// "timestamp" is ISO-8601 text; a text that does not parse fails the read.
    /// The keys, in written order.
    static const json::FieldTable<FtmsWorkoutDataPoint> kFields;
    static FtmsWorkoutDataPoint fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const FtmsWorkoutDataPoint &) const = default;
};

} // namespace movara
