#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

/// The cardio part of a workout: its start time, covered distance (kilometres) and machine samples, with the
/// statistics the cardio screens show. The workout owns the three fields and works on them through here.
class CardioMetrics {
public:
    using DataPoints = std::optional<std::vector<FtmsWorkoutDataPoint>>;

    /// A view that records samples into the three fields; `machineOrigin` keeps, in metres, the machine's own
    /// distance at which the workout's distance was 0.
    CardioMetrics(std::optional<int64_t> &startedAt, std::optional<double> &distance, DataPoints &dataPoints,
                  std::optional<double> &machineOrigin);
    /// A view that only reads the statistics; recording through it fails with std::logic_error.
    explicit CardioMetrics(const DataPoints &dataPoints);

    /// Records one sample received now: starts the workout on its first sample, takes the machine's total
    /// distance since the workout's first sample that carries one when it sends one (a machine counts from
    /// when it was switched on or reset, not from this workout) and otherwise integrates the speed over the
    /// real time since the previous sample, then stores the sample (unless the workout has no sample list,
    /// as a restored one may not).
    /// The sample's time and distance are filled in here; a missing power, cadence or speed is stored as 0.
    void addFtmsDataPoint(FtmsWorkoutDataPoint sample);

    /// Each is 0 without samples; a maximum is over the samples that carry the value, an average counts a
    /// missing value as 0.
    int64_t maxCadence() const;
    int64_t maxPower() const;
    double maxSpeed() const;
    double averageCadence() const;
    double averagePower() const;
    double averageSpeed() const;
    /// The distance of the last sample, kilometres.
    double totalDistance() const;
    /// Over the samples that carry a heart rate; none without any.
    std::optional<int64_t> maxHeartRate() const;
    std::optional<double> averageHeartRate() const;

private:
    std::optional<int64_t> *m_startedAt = nullptr;
    std::optional<double> *m_distance = nullptr;
    std::optional<double> *m_machineOrigin = nullptr;
    DataPoints *m_recorded = nullptr;
    const DataPoints &m_dataPoints;
};

} // namespace movara
