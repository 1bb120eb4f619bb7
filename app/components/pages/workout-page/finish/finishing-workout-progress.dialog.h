#pragma once

#include "blocs/workout-finish.bloc.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace movara {

class DialogStack;
class FinishingWorkoutProgressViewModel;
class WorkoutBloc;

/// The modal dialog over the App while a workout is finished: a bar, the finish's step, and the hint not
/// to close the app. It cannot be dismissed; the finish closes it on every way out. It comes only once no
/// answered dialog is still going off the window (the finish dialog starts the finish at its click): work
/// that ends before then shows none.
class FinishingWorkoutProgressDialog : public IFinishProgressDialog {
public:
    /// stack gives the dialogs of the window shown now (none before the root view exists); bloc the
    /// holder whose finish is shown.
    FinishingWorkoutProgressDialog(std::function<DialogStack *()> stack, std::function<WorkoutBloc &()> bloc);
    ~FinishingWorkoutProgressDialog() override;

    void show() override;
    void close() override;
    bool isOpen() const;

private:
    void open(DialogStack &stack);

    std::function<DialogStack *()> m_stack;
    std::function<WorkoutBloc &()> m_bloc;
    QPointer<DialogStack> m_openOn;
    std::optional<int> m_id;
    QPointer<FinishingWorkoutProgressViewModel> m_model;
    /// Shown and not closed, but waiting for a leaving dialog to be gone.
    bool m_waiting = false;
    /// Guards the wait's continuation against this object going first.
    QObject m_alive;
};

} // namespace movara
