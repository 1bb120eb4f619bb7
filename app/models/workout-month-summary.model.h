#pragma once

#include "models/exercise-summary-entry.model.h"
#include "models/json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class WorkoutThread;

/// One line of a month's summary: what the statistics read of one or more logged exercises of a preset.
class WorkoutMonthFact {
public:
    std::optional<ExerciseSummaryEntry> entry;
    /// How many logged exercises the line counts; 0 for a line that only carries an extreme of the preset.
    std::optional<int64_t> count;
    /// The earliest finish of the workouts counted; none on a line that counts nothing.
    std::optional<int64_t> finishedAt;

    static const json::FieldTable<WorkoutMonthFact> kFields;
    static WorkoutMonthFact fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const WorkoutMonthFact &) const = default;
};

/// What the statistics count of one user's workouts created in one calendar month (UTC), so that a long time
/// frame reads a line per preset and month instead of every workout. Its facts give the statistics of the
/// month's logged exercises: per preset one line with the count and the completed sets, and lines with the
/// least and greatest averages of the preset and of each of its levels, the levels in an order that keeps which
/// level came before which.
class WorkoutMonthSummary {
public:
    /// "2026-03".
    std::optional<std::string> month;
    /// Epoch milliseconds of the month's first instant.
    std::optional<int64_t> monthStart;
    std::optional<std::string> creatorUid;
    /// The organisation whose workouts it counts, or "own" for all of the user's.
    std::optional<std::string> scope;
    std::optional<int64_t> workouts;
    std::optional<int64_t> cardioWorkouts;
    std::optional<double> cardioDistanceKm;
    /// The earliest finish among the exercises counted.
    std::optional<int64_t> earliestFinishedAt;
    std::optional<std::vector<WorkoutMonthFact>> facts;
    /// For each preset, the workout where it comes first (newest first), whose logged exercise its row shows.
    std::optional<std::map<std::string, std::string>> firstThreads;

    static const json::FieldTable<WorkoutMonthSummary> kFields;
    static WorkoutMonthSummary fromJson(const Json &j);
    Json toJson() const;

    static constexpr const char *kOwnScope = "own";

    /// The first instant of the month (UTC) that holds the time, and of the month after it.
    static int64_t monthStartOf(int64_t ms);
    static int64_t nextMonthStart(int64_t ms);
    /// "2026-03" for any time in March 2026 (UTC).
    static std::string monthKeyOf(int64_t ms);

    /// The logged exercises of a thread as the statistics read them: from its exercises when they are loaded,
    /// else from the summary it carries.
    static std::vector<ExerciseSummaryEntry> entriesOf(const WorkoutThread &thread);
    /// The summary of the month starting at monthStart over its threads, newest first.
    static WorkoutMonthSummary of(int64_t monthStart, const std::vector<WorkoutThread> &threads);
    /// One summary per month that holds a thread, newest first, over threads newest first.
    static std::vector<WorkoutMonthSummary> ofHistory(const std::vector<WorkoutThread> &threads);

    bool operator==(const WorkoutMonthSummary &) const = default;
};

} // namespace movara
