#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One day of a user's weekly plan.
struct UserScheduleDay {
    std::optional<std::string> routineId;
    std::optional<bool> done;
    std::optional<bool> isSkipped;
    int64_t plannedForDate = 0;

    /// The keys, in written order.
    static const json::FieldTable<UserScheduleDay> kFields;

    static UserScheduleDay fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
