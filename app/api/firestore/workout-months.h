#pragma once

// The month summaries of a user's workouts: "Users/{uid}/WorkoutMonths/{scope}_{yyyy-mm}", one per month
// that holds a workout, and "Users/{uid}/WorkoutMonthsCovered/{scope}" once they cover the whole history. The
// scope is the selected organisation's id, or "own" for all of the user's workouts, as the date-range reads
// of the threads choose them.

#include "models/workout-month-summary.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// The scope the threads are read in now.
std::string workoutMonthScope();
/// The summaries of the months starting at or after monthStart, newest first; none while they do not cover the
/// user's whole history.
QFuture<std::optional<std::vector<WorkoutMonthSummary>>> fetchWorkoutMonths(const std::string &uid, int64_t monthStart);
/// Writes the summaries of the user's whole history in the current scope and marks it covered.
QFuture<void> storeWorkoutMonths(const std::string &uid, const std::vector<WorkoutMonthSummary> &months);
/// Builds the summary of the month holding the time anew from its workouts, in the user's own scope and in the
/// selected organisation's: after a workout of that month was logged, changed or deleted.
QFuture<void> summarizeWorkoutMonth(const std::string &uid, int64_t at);
/// The threads of the ids that exist, without their exercises.
QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadsById(const std::vector<std::string> &ids);

} // namespace movara::firestore
