#include "components/pages/workout-page/overview/workout-duration.component.h"

#include "models/services/model-services.h"
#include "utils/utils.h"

namespace movara {

QString workoutDurationText(std::optional<int64_t> startedAtMs, int64_t nowMs)
{
    const int64_t elapsedMs = startedAtMs ? nowMs - *startedAtMs : 0;
    return QString::fromStdString(secondsToHHMMSS(elapsedMs / 1000));
}

WorkoutDurationClock::WorkoutDurationClock(std::function<std::optional<int64_t>()> startedAt,
                                           std::function<int64_t()> nowMs, std::unique_ptr<ITickSource> ticks,
                                           std::function<void()> onTick)
    : m_startedAt(std::move(startedAt)), m_nowMs(nowMs ? std::move(nowMs) : [] { return services::nowMs(); }),
      m_ticks(std::move(ticks))
{
    if (m_ticks)
        m_ticks->start(1000, std::move(onTick));
}

WorkoutDurationClock::~WorkoutDurationClock()
{
    if (m_ticks)
        m_ticks->stop();
}

QString WorkoutDurationClock::text() const
{
    return workoutDurationText(m_startedAt(), m_nowMs());
}

} // namespace movara
