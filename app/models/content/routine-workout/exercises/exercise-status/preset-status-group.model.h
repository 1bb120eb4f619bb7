#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

class ExercisePreset;

/// Everything a user has for one catalogue exercise: the statuses of the slots that use it and the
/// personal records on it. One group per preset and user.
class PresetStatusGroup {
public:
    /// A group for the preset with no statuses yet.
    explicit PresetStatusGroup(std::string presetId);
    /// A group for the preset of an exercise; fails with FieldNotSetError when the exercise names no preset.
    static PresetStatusGroup forExercise(const ExercisePreset &exercise);

    /// The preset id, set once when the group is built.
    const std::string &id() const { return m_id; }
    /// By exercise status id (by the preset id for a slot without one).
    json::RecordMap<ExerciseStatus> exerciseStatuses;
    std::optional<PersonalRecords> personalRecords;
    /// "weighted", "progression" or "static": which records the calculations computed last.
    std::optional<std::string> lastComputedKind;
    /// The latest "achievedAt" among all records; a user's groups are listed newest first by it.
    std::optional<int64_t> latestPrAchievedAt;

    /// "id" and "exerciseStatuses" are required.
    static PresetStatusGroup fromJson(const Json &j);
    Json toJson() const;


private:
    std::string m_id;
};

} // namespace movara
