#pragma once

#include "utils/tick-source.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace movara {

/// The running time of a workout: "00:30", "01:01:01"; 0 without a start.
QString workoutDurationText(std::optional<int64_t> startedAtMs, int64_t nowMs);

/// The text of a WorkoutDuration badge and its one-second refresh.
class WorkoutDurationClock {
public:
    /// `startedAt` answers the running workout's start (none without a workout or a start); `onTick` is
    /// called once a second while the clock lives.
    WorkoutDurationClock(std::function<std::optional<int64_t>()> startedAt, std::function<int64_t()> nowMs,
                         std::unique_ptr<ITickSource> ticks, std::function<void()> onTick);
    ~WorkoutDurationClock();
    WorkoutDurationClock(const WorkoutDurationClock &) = delete;
    WorkoutDurationClock &operator=(const WorkoutDurationClock &) = delete;

    QString text() const;

private:
    std::function<std::optional<int64_t>()> m_startedAt;
    std::function<int64_t()> m_nowMs;
    std::unique_ptr<ITickSource> m_ticks;
};

} // namespace movara
