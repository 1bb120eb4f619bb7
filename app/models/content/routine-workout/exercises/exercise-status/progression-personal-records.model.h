#pragma once

#include "models/content/routine-workout/exercises/exercise-status/personal-record.model.h"
#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// The personal records of one progression, side and band of a preset.
class ProgressionPersonalRecords {
public:
    ProgressionPersonalRecords() = default;
    explicit ProgressionPersonalRecords(std::string progressionId) : progressionId(std::move(progressionId)) {}

    /// Required for writing: a record read without it cannot be written until it is set.
    std::optional<std::string> progressionId;
    /// Metric "reps", or "seconds" on a static progression.
    std::optional<PersonalRecord> maxRepsSet;
    std::optional<PersonalRecord> maxRepsSession;
    std::optional<PersonalRecord> volumeSession;

    static ProgressionPersonalRecords fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProgressionPersonalRecords &) const = default;
};

} // namespace movara
