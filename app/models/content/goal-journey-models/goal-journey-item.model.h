#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One step of a goal journey: an exercise (or one of its progressions) with the repetitions that count as
/// mastering it and the best progress reached so far.
class GoalJourneyItem {
public:
    /// The exercise or progression id the step stands for.
    std::optional<std::string> id;
    std::optional<std::string> type;
    std::optional<std::string> presetId;
    std::optional<std::string> name;
    std::optional<std::string> parentPresetId;
    /// Easiest first; items of the same shape.
    std::optional<std::vector<GoalJourneyItem>> progressions;
    /// The ids of the steps this one leads to; a set, in first-seen order.
    std::optional<std::vector<std::string>> to;
    std::optional<std::string> previewUrl;
    std::optional<std::string> thumbnailUrl;
    std::optional<std::string> previewType;
    std::optional<ExerciseBehavior> behavior;
    /// Repetitions in a set that count as full progress.
    std::optional<int64_t> minReps;
    /// Consecutive sets that progress is averaged over; 1 when unset.
    std::optional<int64_t> numberOfConsecutiveSetsForProgress;
    /// 0 to 1; only ever grows.
    std::optional<double> current;

    /// The keys, in written order.
    static const json::FieldTable<GoalJourneyItem> kFields;

    static GoalJourneyItem fromJson(const Json &j);
    Json toJson() const;

    /// The animated preview stored beside the thumbnail; none without a thumbnail.
    std::optional<std::string> thumbnailAnimation() const;
};

} // namespace movara
