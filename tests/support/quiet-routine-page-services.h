#pragma once

#include "blocs/routine-page.state.h"

namespace movara::test {

/// The routine page state's services that a page test does not watch: exercises and statuses come as they
/// are, "me" is signed in and online, nothing runs, events go nowhere.
inline void setQuietRoutinePageServices(RoutinePageState::Services &s)
{
    s.loadRoutineExercises = [](const RoutinePtr &routine) { return QtFuture::makeReadyFuture(routine); };
    s.fetchAndApplyPresetStatuses = [](Routine &, const std::optional<std::string> &, const QObject *) {
        return QtFuture::makeReadyFuture();
    };
    s.resetExerciseStatuses = [] {};
    s.signedInUid = [] { return std::optional<std::string>("me"); };
    s.checkConnection = [] { return QtFuture::makeReadyFuture(true); };
    s.runningWorkout = [] { return RoutinePageState::RunningWorkout::none; };
    s.logEvent = [](const std::string &, const Json &) {};
    s.adjustSchedule = [](ScheduleAdjustment) { return QtFuture::makeReadyFuture(Json::object()); };
}

} // namespace movara::test
