#pragma once

#include "blocs/workout-finish.bloc.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace movara {

class DialogStack;
class FinishingWorkoutProgressViewModel;
class WorkoutBloc;

/// The modal dialog over the App while a workout is finished: a bar, the finish's step, and the hint not
/// to close the app. It cannot be dismissed; the finish closes it on every way out.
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
    std::function<DialogStack *()> m_stack;
    std::function<WorkoutBloc &()> m_bloc;
    QPointer<DialogStack> m_openOn;
    std::optional<int> m_id;
    QPointer<FinishingWorkoutProgressViewModel> m_model;
};

} // namespace movara
