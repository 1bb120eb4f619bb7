#pragma once

#include "models/json.h"
#include "models/schedule/schedule.model.h"

#include <cstdint>
#include <optional>

namespace movara {

/// The one kind of schedule: phases walked in order, day by day, from the start of the current cycle.
class SequentialSchedule final : public Schedule {
public:
    /// Computed from the clock and the days, written for readers elsewhere, never read back.
    int64_t currentPhaseIndex = 0;
    /// Negative before the current phase starts.
    int64_t currentDayInCurrentPhase = 0;
    /// Not stored: whole days since the start day.
    int64_t daysSinceStarted = 0;
    /// Not stored: a new cycle is being generated.
    bool isUpdating = false;
    /// Not stored: an edit not yet saved.
    std::optional<bool> isProvisional;
    /// Keys this client does not know, written back after its own.
    Json extras = Json::object();

    /// Reads the stored form. A scheme other than the known ones fails the read.
    static SequentialSchedule fromJson(const Json &j);
    Json toJson() const override;
};

} // namespace movara
