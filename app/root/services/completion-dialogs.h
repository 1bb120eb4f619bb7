#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>

#include <functional>

namespace movara {

class DialogStack;
class RootContext;
class StackRouter;

/// Where the phase and program completion dialogs open and what they reach.
struct CompletionDialogHost {
    std::function<DialogStack *()> dialogs;
    std::function<StackRouter *()> navigator;
    std::function<void(const std::string &error)> reportError;
};

/// The dialogs over the App's window; a failed acknowledgement shows as an error there.
CompletionDialogHost completionDialogHostOf(RootContext *root);

/// The celebration of the completed phase at the schedule's pending index; settles once it is closed,
/// which only acknowledging the completion does.
QFuture<void> showPhaseCompletedDialog(const CompletionDialogHost &host, const SequentialSchedule &schedule);
/// The same for the last phase: the program's cycle is complete.
QFuture<void> showProgramCompletedDialog(const CompletionDialogHost &host, const SequentialSchedule &schedule);

} // namespace movara
