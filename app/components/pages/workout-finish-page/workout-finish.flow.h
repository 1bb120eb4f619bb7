#pragma once

#include "blocs/schedule.state.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class SequentialSchedule;

/// How the finish dialog was left.
enum class FinishDialogAnswer { cancel, finish, discard };
/// The finish dialog as shown: the user's choice, known at the click, and the dialog gone from the window
/// after its exit.
struct FinishDialogShown {
    QFuture<FinishDialogAnswer> answer;
    QFuture<void> gone;
};
/// How the dialog after a finish that could not update the status was left.
enum class StatusNotUpdatedAnswer { dismissed, finishAnyways, tryAgain };

/// The dialogs and moves of the finish of a running workout, on the window that shows it.
class IWorkoutFinishUi {
public:
    virtual ~IWorkoutFinishUi() = default;
    /// The dialog with the workout's name, note and recordings choice; dismissing it is a cancel.
    virtual FinishDialogShown showFinishDialog() = 0;
    virtual void showNotSignedInDialog() = 0;
    virtual QFuture<StatusNotUpdatedAnswer> showStatusNotUpdatedDialog() = 0;
    virtual void showErrorDialog(const std::string &error) = 0;
    /// "Cancel Workout Now?": true only for "Cancel Now".
    virtual QFuture<bool> confirmDiscard() = 0;
    /// Closes the workout route and whatever lies above it.
    virtual void closeWorkoutRoute() = 0;
    virtual void pushHome() = 0;
    virtual void closeTopRoute() = 0;
    /// The log of the workout just finished; settles when the user closes it.
    virtual QFuture<void> openWorkoutLog(const WorkoutThread &thread) = 0;
    virtual QFuture<void> showPhaseCompletedDialog(const SequentialSchedule &schedule, int64_t phaseIndex) = 0;
    virtual QFuture<void> showProgramCompletedDialog(const SequentialSchedule &schedule) = 0;
};

/// Ends the running strength workout from its screen: the finish dialog, the sign-in check, the finishing
/// sequence with its retry, the move to the log of the finished workout and the phase or program
/// completion it leaves pending; and the discard of the workout. Whichever way out, the running workout
/// is either finished, kept stored to be continued, or deliberately discarded: never lost on the way.
class WorkoutFinishFlow : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<bool()> isSignedIn;
        /// Writes the running workout, with its latest inputs, as the unfinished workout.
        std::function<QFuture<void>()> persistUnfinishedWorkout;
        /// The finishing sequence: true once finished, false when it could not update the status.
        std::function<QFuture<bool>()> finishingSequence;
        /// The thread the sequence just finished, taken out of the holder.
        std::function<std::optional<WorkoutThread>()> takeFinishedThread;
        std::function<bool()> startedFromProgramPage;
        /// Lets go of the running workout without finishing it; its stored record stays.
        std::function<void()> finishWithoutUpdatingStatus;
        /// Stops the running workout as discarded: nothing of it stays stored.
        std::function<QFuture<bool>()> discardWorkout;
        /// The schedule whose phase completion awaits acknowledgement, taken out of its holder; null for none.
        std::function<SchedulePtr()> takePendingCompletionSchedule;
        /// Reports a failure as a fatal caught exception.
        std::function<void(const std::string &message, const std::string &error)> reportFatal;
    };

    WorkoutFinishFlow(Services services, IWorkoutFinishUi &ui, QObject *parent = nullptr);

    /// The finish dialog, then the finish or the discard it asks for. A caller's own finishing routine
    /// (cardio, follow-along) replaces the finishing flow when it yields one. The finishing sequence starts
    /// at the choice, while the dialog plays its exit; every dialog that follows waits until it is gone.
    QFuture<void> showFinishWorkoutDialog(std::function<std::optional<QFuture<void>>()> onFinish = {});
    /// The finish after the user confirmed it: signed out, the workout is stored as unfinished and the
    /// sign-in is offered; signed in, the finishing flow runs. Every way to finish goes through here.
    /// `dialogGone` settles once the dialog that asked for the finish has left the window.
    QFuture<void> startFinish(std::function<std::optional<QFuture<void>>()> onFinish = {},
                              QFuture<void> dialogGone = QtFuture::makeReadyFuture());
    /// The finishing sequence, then the route closed, the log and the completion dialog. Settles when
    /// this run is over; a retry runs on its own. What the sequence leads to other than the log (the dialog
    /// of a status not updated, an error) waits for `dialogGone`.
    QFuture<void> finishWorkout(QFuture<void> dialogGone = QtFuture::makeReadyFuture());
    /// Asks once more, then discards the workout and closes its route.
    QFuture<void> onStopWorkout();

private:
    QFuture<void> afterSequence(bool finished, QFuture<void> dialogGone);
    /// Runs `next` once `gone` has settled, either way; settles when what `next` started has.
    QFuture<void> onceGone(QFuture<void> gone, std::function<QFuture<void>()> next);
    QFuture<void> statusNotUpdated();
    QFuture<void> showCompletionDialog();
    void popWorkoutRoute(bool startedFromProgramPage);
    void failed(const std::exception &error);

    Services m_services;
    IWorkoutFinishUi &m_ui;
};

} // namespace movara
