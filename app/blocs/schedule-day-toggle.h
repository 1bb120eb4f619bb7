#pragma once

#include "models/schedule/schedule-entry.model.h"

#include <cstdint>

namespace movara {

/// Marks an open or missed day done by hand ("reset", finished now), and a done day open again; whether the
/// day counts as missed stays as it is when it opens.
inline void toggleDayMarkedDone(ScheduleEntry &day, int64_t nowMs)
{
    if (!day.workoutId || day.isMissed == true) {
        day.workoutId = ScheduleEntry::kReset;
        day.finishedAt = nowMs;
        day.isMissed = false;
    } else {
        day.workoutId.reset();
        day.finishedAt.reset();
    }
}

} // namespace movara
