#pragma once

#include "components/pages/workout-finish-page/workout-finish.flow.h"

#include <functional>

namespace movara {

class CommonDialogs;
class WorkoutFinishDialogViewModel;

/// The finish's dialogs on the kit's dialogs, and its moves on the window's navigator.
class KitWorkoutFinishUi : public IWorkoutFinishUi {
public:
    /// Where the finish moves; the composition root binds them to the navigator that shows the workout.
    struct Routes {
        std::function<void()> closeWorkoutRoute;
        std::function<void()> pushHome;
        std::function<void()> closeTopRoute;
        std::function<QFuture<void>(const WorkoutThread &)> openWorkoutLog;
        std::function<QFuture<void>(const SequentialSchedule &, int64_t)> showPhaseCompletedDialog;
        std::function<QFuture<void>(const SequentialSchedule &)> showProgramCompletedDialog;
    };

    /// `makeDialogModel` makes the finish dialog's body for the running workout; the dialog owns it.
    KitWorkoutFinishUi(CommonDialogs &dialogs, std::function<WorkoutFinishDialogViewModel *()> makeDialogModel,
                       Routes routes);

    FinishDialogShown showFinishDialog() override;
    void showNotSignedInDialog() override;
    QFuture<StatusNotUpdatedAnswer> showStatusNotUpdatedDialog() override;
    void showErrorDialog(const std::string &error) override;
    QFuture<bool> confirmDiscard() override;
    void closeWorkoutRoute() override;
    void pushHome() override;
    void closeTopRoute() override;
    QFuture<void> openWorkoutLog(const WorkoutThread &thread) override;
    QFuture<void> showPhaseCompletedDialog(const SequentialSchedule &schedule, int64_t phaseIndex) override;
    QFuture<void> showProgramCompletedDialog(const SequentialSchedule &schedule) override;

private:
    CommonDialogs &m_dialogs;
    std::function<WorkoutFinishDialogViewModel *()> m_makeDialogModel;
    Routes m_routes;
};

} // namespace movara
