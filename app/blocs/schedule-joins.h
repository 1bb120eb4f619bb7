#pragma once

// What joins the schedule cache, the schedule logic and the routine cache in the running App: the schedule
// logic answers through callbacks, the cache works with futures and shared schedules.

#include "blocs/schedule-environment.h"
#include "blocs/schedule.state.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::scheduleJoins {

/// The schedule logic's steps after a finished workout, as the cache runs them on each cached schedule.
QFuture<void> updateEvolutions(const SchedulePtr &schedule, const Workout &workout);
QFuture<void> markWorkoutAsFinished(const SchedulePtr &schedule, const Workout &workout);
/// A blank schedule started from its first day today.
void startSchedule(SequentialSchedule &schedule);
/// What the schedule logic asks of the cache, answered by the installed cache at each call.
AppScheduleEnvironment::ScheduleCache scheduleCache();
/// Assigns the user the routines that only an assignment opens to them, through the routine cache.
QFuture<void> assignRoutines(const std::string &uid, const std::vector<std::string> &routineIds);
/// The routine's name in the current language, through the routine cache; none when there is no routine.
QFuture<std::optional<std::string>> routineName(const std::string &routineId);

} // namespace movara::scheduleJoins
