#pragma once

#include "models/content/program/schedule-progression.model.h"
#include "models/json.h"

#include <string>
#include <vector>

namespace movara {

/// A named exercise of a schedule phase with its progression levels.
class ScheduleExercise {
public:
    std::string title;
    std::string description;
    std::vector<ScheduleProgression> progressions;

    /// The keys, in written order.
    static const json::FieldTable<ScheduleExercise> kFields;

    /// Every key is required and always written.
    static ScheduleExercise fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
