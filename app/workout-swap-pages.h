#pragma once

#include "blocs/exercise-swap.flow.h"

#include <QPointer>

namespace movara {

class MyAppState;

/// The swap pages of the running workout on this root's navigator, with its error dialog and snack bar.
/// The ability, program and library swap pages are stand-ins until their pages land: they name themselves
/// and never answer.
class WorkoutSwapPages : public IExerciseSwapPages {
public:
    explicit WorkoutSwapPages(MyAppState &app) : m_app(&app) {}

    void openAbilitySwap(std::vector<AbilityConfig> configs, std::vector<std::string> equipment,
                         AbilityApply apply) override;
    void openRoutineSwap(const BaseExerciseWorkout &exercise, std::vector<std::string> equipment,
                         RoutineApply apply) override;
    void openProgramSwap(ProgramAbility ability, std::vector<std::string> equipment, std::string optionKey,
                         SchedulePtr program, ProgramApply apply) override;
    void openSupersetSwap(std::vector<SupersetExerciseRoutine> alternatives, SupersetApply apply) override;
    void closeSwapPage() override;
    void showErrorDialog(const QString &message) override;
    void showSnackbar(const QString &message) override;
    QFuture<void> showSpinnerWhile(QFuture<void> work) override;

private:
    void push(const char *routeName);

    QPointer<MyAppState> m_app;
    QString m_openRoute;
};

} // namespace movara
