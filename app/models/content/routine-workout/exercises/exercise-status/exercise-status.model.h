#pragma once

#include "models/content/routine-workout/exercises/exercise-status/progression-status.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the client remembers of a user's history with one exercise slot (one exercise status id).
class ExerciseStatus {
public:
    /// The progression statuses start as an empty map.
    explicit ExerciseStatus(std::string id, std::optional<std::string> selectedProgressionId = std::nullopt,
                            std::optional<std::vector<ExerciseSet>> previousSets = std::nullopt,
                            std::optional<std::string> lastEntryIdWithNote = std::nullopt);

    /// The slot's exercise status id.
    std::string id;
    std::optional<std::string> selectedProgressionId;
    /// The logged sets of the slot's last workout.
    std::optional<std::vector<ExerciseSet>> previousSets;
    /// By progression id.
    std::optional<json::RecordMap<ProgressionStatus>> progressionStatuses;
    std::optional<std::string> lastEntryIdWithNote;
    /// A fraction from 0 to 1; the schedule keeps newer values in its own progress records.
    std::optional<double> progressPercentage;
    std::optional<std::string> goalDescription;

    /// "id" is required. A status stored without "progressionStatuses" reads with no map at all.
    static ExerciseStatus fromJson(const Json &j);
    Json toJson() const;

};

} // namespace movara
