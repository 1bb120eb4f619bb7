#pragma once

#include "blocs/exercise-swap.flow.h"
#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "components/pages/routine-page/swap-exercise/swap-exercise-routine-page.view-model.h"
#include "components/shared/dialogs/routine-page-ui.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace movara {

class RootContext;

/// The swap pages of the running workout on this root's navigator, with its error dialog and snack bar.
/// The library's swap is the routine page's own, on the navigator; the ability and program choices and the
/// choice of a warm-up block are full screen pages over it.
class WorkoutSwapPages : public IExerciseSwapPages {
public:
    /// The route of the library swap's page.
    static constexpr const char *kRoutineSwapRoute = "SwapExerciseRoutineRoute";

    /// What the ability and program choices reach; the root's presets, dialogs and personal program when unset.
    using Environment = std::function<ExerciseSelectionEnvironment()>;

    explicit WorkoutSwapPages(RootContext &root, Environment environment = {});

    void openAbilitySwap(std::vector<AbilityConfig> configs, std::vector<std::string> equipment,
                         AbilityApply apply) override;
    void openRoutineSwap(const BaseExerciseWorkout &exercise, std::vector<std::string> equipment,
                         RoutineApply apply) override;
    void openProgramSwap(ProgramAbility ability, std::vector<std::string> equipment, std::string optionKey,
                         SchedulePtr program, ProgramApply apply) override;
    void openSupersetSwap(SupersetExerciseRoutine running, std::vector<SupersetExerciseRoutine> alternatives,
                          SupersetApply apply) override;
    void closeSwapPage() override;
    void showErrorDialog(const QString &message) override;
    void showSnackbar(const QString &message) override;
    QFuture<void> showSpinnerWhile(QFuture<void> work) override;

    /// The library swap's page opened last, handed once to the route that shows it; null after that.
    SwapExerciseRoutinePageViewModel *takeRoutineSwapPage();
    /// The routes of the ability and program choices, which open as dialogs instead.
    static constexpr const char *kAbilitySwapRoute = "SwapAbilityExerciseRoute";
    static constexpr const char *kProgramSwapRoute = "SwapProgramExerciseRoute";

private:
    void push(const char *routeName);

    QPointer<RootContext> m_app;
    /// The dialogs the library swap asks its questions in.
    std::unique_ptr<RoutinePageUi> m_ui;
    QPointer<SwapExerciseRoutinePageViewModel> m_routineSwapPage;
    QString m_openRoute;
    /// Closes the ability or program choice that is open; unset while none is.
    std::function<void()> m_closeDialogPage;
    Environment m_environment;
};

} // namespace movara
