#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the statistics count of one logged exercise, without its sets. A workout's thread carries one per base
/// exercise that is not a warm-up, so that long time frames read the threads and not every logged set.
class ExerciseSummaryEntry {
public:
    /// The base exercise's id.
    std::optional<std::string> id;
    std::optional<std::string> presetId;
    std::optional<std::string> selectedProgressionId;
    /// The sets marked completed, right sides included.
    std::optional<int64_t> completedSets;
    std::optional<double> avrgReps;
    std::optional<double> avrgOneRm;
    /// The first logged set's unit, which the 1RM improvement is shown in.
    std::optional<std::string> weightUnit;

    static const json::FieldTable<ExerciseSummaryEntry> kFields;

    static ExerciseSummaryEntry fromJson(const Json &j);
    Json toJson() const;

    /// The summary of one base exercise as logged.
    static ExerciseSummaryEntry of(BaseExerciseWorkout &entry);
    /// One entry per base exercise of the list that is not a warm-up, in the list's order.
    static std::vector<ExerciseSummaryEntry> ofExercises(const ExerciseWorkoutList &exercises);

    bool operator==(const ExerciseSummaryEntry &) const = default;
};

} // namespace movara
