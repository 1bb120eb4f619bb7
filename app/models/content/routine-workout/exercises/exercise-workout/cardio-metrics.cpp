#include "models/content/routine-workout/exercises/exercise-workout/cardio-metrics.h"

#include "models/services/model-services.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

constexpr double kMsPerHour = 3'600'000.0;

template <typename T, typename Field> T maxOf(const CardioMetrics::DataPoints &points, Field field)
{
    std::optional<T> best;
    if (points)
        for (const auto &point : *points)
            if (const auto &value = point.*field; value && (!best || *value > *best))
                best = static_cast<T>(*value);
    return best.value_or(T{});
}

template <typename Field> double averageOf(const CardioMetrics::DataPoints &points, Field field)
{
    if (!points || points->empty())
        return 0.0;
    double sum = 0.0;
    for (const auto &point : *points)
        sum += static_cast<double>((point.*field).value_or(0));
    return sum / static_cast<double>(points->size());
}

} // namespace

CardioMetrics::CardioMetrics(std::optional<int64_t> &startedAt, std::optional<double> &distance, DataPoints &dataPoints,
                             std::optional<double> &machineOrigin)
    : m_startedAt(&startedAt), m_distance(&distance), m_machineOrigin(&machineOrigin), m_recorded(&dataPoints),
      m_dataPoints(dataPoints)
{
}

CardioMetrics::CardioMetrics(const DataPoints &dataPoints) : m_dataPoints(dataPoints) {}

void CardioMetrics::addFtmsDataPoint(FtmsWorkoutDataPoint sample)
{
    if (!m_recorded)
        throw std::logic_error("a statistics view of a workout records no samples");
    std::optional<int64_t> &startedAt = *m_startedAt;
    std::optional<double> &distance = *m_distance;
    const int64_t now = services::nowMs();
    if (!startedAt)
        startedAt = now;
    sample.power = sample.power.value_or(0);
    sample.cadence = sample.cadence.value_or(0);
    sample.speed = sample.speed.value_or(0.0);

    if (sample.totalDistance) {
        // The machine's figure as it stood when this workout's distance was 0: fixed at the first such sample
        // (after a restart, at the first one then, less what the workout had covered), and taken up again
        // from there when the machine counts from less than that (reset, or another machine).
        std::optional<double> &origin = *m_machineOrigin;
        const double covered = distance.value_or(0.0) * 1000.0;
        if (!origin || *sample.totalDistance < *origin + covered - 1e-6)
            origin = *sample.totalDistance - covered;
        distance = (*sample.totalDistance - *origin) / 1000.0;
    } else if (m_dataPoints && !m_dataPoints->empty() && m_dataPoints->back().timestamp) {
        // The speed of this sample over the real gap since the previous one, to the millisecond: a machine
        // that reports about once a second must accrue its distance from the second sample on. A clock that
        // went back adds nothing rather than taking distance away.
        const int64_t gapMs = std::max<int64_t>(0, now - m_dataPoints->back().timestamp->epochMs());
        distance = distance.value_or(0.0) + *sample.speed * static_cast<double>(gapMs) / kMsPerHour;
    }

    if (!*m_recorded)
        return;
    sample.timestamp = DateTime::localFromMs(now);
    sample.distance = distance.value_or(0.0);
    (*m_recorded)->push_back(std::move(sample));
}

int64_t CardioMetrics::maxCadence() const { return maxOf<int64_t>(m_dataPoints, &FtmsWorkoutDataPoint::cadence); }
int64_t CardioMetrics::maxPower() const { return maxOf<int64_t>(m_dataPoints, &FtmsWorkoutDataPoint::power); }
double CardioMetrics::maxSpeed() const { return maxOf<double>(m_dataPoints, &FtmsWorkoutDataPoint::speed); }
double CardioMetrics::averageCadence() const { return averageOf(m_dataPoints, &FtmsWorkoutDataPoint::cadence); }
double CardioMetrics::averagePower() const { return averageOf(m_dataPoints, &FtmsWorkoutDataPoint::power); }
double CardioMetrics::averageSpeed() const { return averageOf(m_dataPoints, &FtmsWorkoutDataPoint::speed); }

std::optional<int64_t> CardioMetrics::maxHeartRate() const
{
    std::optional<int64_t> best;
    if (m_dataPoints)
        for (const auto &point : *m_dataPoints)
            if (point.heartRate && (!best || *point.heartRate > *best))
                best = point.heartRate;
    return best;
}

std::optional<double> CardioMetrics::averageHeartRate() const
{
    // A sample without a reading (the strap slipped, say) is no beat of 0.
    double sum = 0.0;
    int64_t count = 0;
    if (m_dataPoints)
        for (const auto &point : *m_dataPoints)
            if (point.heartRate) {
                sum += static_cast<double>(*point.heartRate);
                ++count;
            }
    return count ? std::optional<double>(sum / static_cast<double>(count)) : std::nullopt;
}

double CardioMetrics::totalDistance() const
{
    if (!m_dataPoints || m_dataPoints->empty())
        return 0.0;
    return m_dataPoints->back().distance.value_or(0.0);
}

} // namespace movara
