#pragma once

#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/program-config-page/rest-time-dialog.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class BaseExercisePlayer;

/// What changing a running exercise's rest reaches: the rest dialog, the program and routine caches, the
/// signed-in user and the snack bar.
struct ExerciseRestEditServices {
    /// Answers the new rest and whether to keep it, or nothing when cancelled.
    std::function<QFuture<std::optional<RestTimeResult>>(const RestTimeDialogArgs &)> askRest;
    /// The schedule of that id, null for none.
    std::function<QFuture<SchedulePtr>(const std::string &id)> getSchedule;
    /// The routine of that id with its exercises, null for none.
    std::function<QFuture<RoutinePtr>(const std::string &id)> getRoutine;
    std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> editRoutine;
    std::function<std::optional<std::string>()> signedInUid;
    /// A short message at the bottom of the screen.
    std::function<void(const QString &text)> showMessage;
};

/// "Edit Rest": asks for the rest of the exercise's effective level and uses it for the rest of this
/// workout; kept for future workouts, it goes into the program's prescription for the exercise's main
/// ability in the current phase (the program is then adjusted when the workout finishes), else into the
/// workout's routine, but only into a routine the signed-in user created. Any other routine keeps its
/// rest and the user is told that the change holds for this workout only. A failed read or write is
/// logged and shown; the rest of this workout stays changed. Settles when all of it is done.
QFuture<void> editExerciseRest(BaseExercisePlayer &player, ExerciseRestEditServices services);

/// "Edit Rest" of the all-sets page: starts from the exercise's own rest and names the program's ability
/// for it (the workout's program, else the personal program). Kept for future workouts, the rest goes into
/// that ability's prescription for the phase that holds the workout's routine (else its "default" one)
/// and the program is adjusted when the workout finishes; a program whose phases do not hold the routine
/// keeps its prescriptions. Without such an ability it goes into the routine, as above.
QFuture<void> editExerciseRestFromAllSets(BaseExercisePlayer &player, ExerciseRestEditServices services);

} // namespace movara
