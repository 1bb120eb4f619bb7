#pragma once

#include "blocs/routine-page.state.h"

#include <memory>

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

/// A routine page state over `routine` that shows its dialogs on `ui` and reports nothing; it loads `program`
/// (none when null) once events have run.
inline std::unique_ptr<RoutinePageState> quietRoutinePageState(IRoutinePageUi &ui, RoutinePtr routine,
                                                               SchedulePtr program = nullptr)
{
    RoutinePageState::Services services;
    services.ui = &ui;
    setQuietRoutinePageServices(services);
    services.getScheduleStatus = [program](const std::string &) { return QtFuture::makeReadyFuture(program); };
    services.reportCaughtException = [](const std::string &, const std::string &, bool) {};
    services.nowMs = [] { return int64_t(0); };
    RoutinePageState::Options options;
    options.routine = std::move(routine);
    if (program)
        options.scheduleId = "program";
    return std::make_unique<RoutinePageState>(std::move(services), std::move(options));
}

} // namespace movara::test
