#pragma once

// The selected organisation's exercise templates (ready-made exercises of any kind, in plan form) in the
// relational database: the full list, one by id, the save and the deletion, and the paged list and search of
// the coach workspace, which fall back to the full list paged in memory.

#include "api/dataconnect/_base.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

#include <QFuture>

#include <optional>
#include <string>

namespace movara::dataconnect {

/// Every template of the selected organisation in row order, rows that cannot be read left out; empty
/// without a selection (nothing is asked), none under the test harness or when the read fails (logged).
QFuture<std::optional<ExerciseRoutineList>> fetchExerciseTemplatesDataConnect();
/// The template; none when there is none, the service refuses it or the read fails. Never fails.
QFuture<std::optional<ValuePtr<ExerciseRoutine>>> fetchExerciseTemplateDataConnect(const std::string &id);
/// Saves the template with its kind in its own organisation, or else the selected one; fails "Organization
/// ID is required" when neither names one.
QFuture<void> pushExerciseTemplateDataConnect(const ExerciseRoutine &exercise);
QFuture<void> deleteExerciseTemplateDataConnect(const std::string &id);
/// A page ordered by name for the sort key "name" and by creation time otherwise; when the page or its count
/// fails, the full list sorted and paged in memory.
QFuture<PaginatedResult<ValuePtr<ExerciseRoutine>>> fetchExerciseTemplatesPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                                              bool sortAscending,
                                                                                              const std::optional<std::string> &sortKey);
/// The same for the templates whose name or internal title holds the query; the fallback matches the name
/// ignoring case.
QFuture<PaginatedResult<ValuePtr<ExerciseRoutine>>> searchExerciseTemplatesPaginatedDataConnect(
    const std::string &query, int64_t limit, int64_t offset, bool sortAscending = true,
    const std::optional<std::string> &sortKey = std::nullopt);

/// The list type of a template: "BASE_EXERCISE" for a plain exercise and its timed and counted kinds,
/// "SUPERSET_EXERCISE", "ALTERNATIVES_EXERCISE", else the exercise's own type or "BASE_EXERCISE".
std::string exerciseTemplateType(const ExerciseRoutine &exercise);
/// A template row's JSON object as the exercise of its kind; none when it cannot be read (never throws).
std::optional<ValuePtr<ExerciseRoutine>> mapExerciseTemplateFromDataConnect(const Json &row);

} // namespace movara::dataconnect
