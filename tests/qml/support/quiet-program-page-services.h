#pragma once

#include "blocs/program-page.state.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <string>

namespace movara::test_support {

/// A program page state's services for the view tests: signed in as "me" outside the coaching platform,
/// routines never cached, every store reported to `stored` with the schedule's id and answered at once.
inline ProgramPageState::Services quietProgramPageServices(std::shared_ptr<IProgramPageUi> ui,
                                                           std::function<void(const std::string &id)> stored)
{
    ProgramPageState::Services s;
    s.ui = ui.get();
    s.ownedUi = std::move(ui);
    s.updateScheduleStatus = [stored = std::move(stored)](const SchedulePtr &schedule, bool) {
        stored(schedule->id.value_or(""));
        return QtFuture::makeReadyFuture();
    };
    s.getRoutineSync = [](const std::string &) { return RoutinePtr(); };
    s.signedInUid = [] { return std::optional<std::string>("me"); };
    s.isCoachingPlatform = [] { return false; };
    s.increaseProgramsSaved = [] { return int64_t(1); };
    s.logEvent = [](const std::string &, const Json &) {};
    s.reportCaughtException = [](const std::string &, const std::string &, bool) {};
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return s;
}

} // namespace movara::test_support
