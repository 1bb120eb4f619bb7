#pragma once

#include "auto_router/route-data.h"
#include "models/schedule/schedule.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <optional>
#include <string>

namespace movara {

class RoutinePageViewModel;

/// Which of an exercise's swaps a link names: the library's replace, or the choice of a movement pattern's
/// exercises in the phases' configurations or in the program's configuration.
enum class RoutineSwapKind { exercise, ability, program };

/// A swap named by a link: the routine, and the exercise in it whose swap opens over the routine's page.
struct RoutineSwapLink {
    std::string routineId;
    std::string exerciseId;

    /// From the location's "routineId" and "exerciseId"; none when either is absent or empty.
    static std::optional<RoutineSwapLink> of(const RouteData &data);
};

/// The program's day that runs the routine: its first open day, else its first day; the place (phase and day
/// index) filled in. None when no day of the program names the routine.
std::optional<ScheduleEntry> programDayOfRoutine(const SequentialSchedule &program, const std::string &routineId);

/// Opens on the loaded page the swap of the exercise that `kind` names, as the exercise's own preview offers
/// it; false (and nothing opens) when the routine holds no such exercise or the exercise is swapped otherwise.
bool openLinkedSwap(RoutinePageViewModel &page, const std::string &exerciseId, RoutineSwapKind kind);

} // namespace movara
