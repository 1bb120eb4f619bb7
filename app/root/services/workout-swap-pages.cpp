#include "root/services/workout-swap-pages.h"

#include "auto_router/page-route-info.h"
#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-superset-exercise-page.view-model.h"
#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "i18n/translations.generated.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "root/root-context.h"
#include "root/services/exercise-swap.service.h"
#include "root/services/root-services.h"
#include "utils/logging.h"
#include "components/shared/feedback/snackbar-host.h"

#include <utility>

namespace movara {

WorkoutSwapPages::WorkoutSwapPages(RootContext &root, Environment environment)
    : m_app(&root), m_ui(std::make_unique<RoutinePageUi>(root.commonDialogs(), &root.snackbars(), RoutinePageUi::Routes{})),
      m_environment(environment ? std::move(environment)
                                : [&root] { return root.services().exerciseSwap().selectionEnvironment(); })
{
}

void WorkoutSwapPages::push(const char *routeName)
{
    StackRouter *navigator = m_app ? m_app->navigator() : nullptr;
    if (!navigator)
        return;
    PageRouteInfo route;
    route.routeName = routeName;
    if (navigator->push(route))
        m_openRoute = QString::fromLatin1(routeName);
}

void WorkoutSwapPages::openAbilitySwap(std::vector<AbilityConfig> configs, std::vector<std::string> equipment,
                                       AbilityApply apply)
{
    if (!m_app)
        return;
    auto *page = new SwapAbilityExercisePageViewModel(
        configs, std::make_shared<std::vector<std::string>>(std::move(equipment)),
        [apply](const std::vector<AbilityConfig> &edited, const std::vector<std::string> &chosen) { apply(edited, chosen); },
        m_environment(), Texts::instance());
    closeSwapPage();
    m_closeDialogPage = showSwapAbilityExercisePage(m_app->dialogs(), page);
}

void WorkoutSwapPages::openRoutineSwap(const BaseExerciseWorkout &exercise, std::vector<std::string> equipment,
                                       RoutineApply apply)
{
    if (!m_app)
        return;
    SwapExerciseRoutinePageViewModel::Services services = m_app->services().exerciseSwap().swapServices();
    services.showDialog = [ui = m_ui.get()](const PageDialog &dialog) { return ui->showDialog(dialog); };
    // The flow closes the page once the running exercise was swapped, and leaves it open after a failure.
    services.onSwap = [apply](const BaseExerciseRoutine &replacement, const ExercisePreset &preset,
                              const std::optional<std::string> &scope) { apply(replacement, preset, scope); };
    // No ability configuration is handed in, so no option of one is ever picked.
    services.onAbilityOptionSelected = [](AbilityConfig &, std::vector<std::string> *, const ExercisePreset &) {};
    services.reportFailure = [this](const std::string &message, const std::string &error) {
        log().severe(message + ": " + error);
        showErrorDialog(QString::fromStdString(error));
    };
    SwapExerciseRoutinePageViewModel::Inputs inputs;
    inputs.exercise = SwapExerciseRoutinePageViewModel::Exercise::of(exercise);
    if (!equipment.empty())
        inputs.equipment = std::make_shared<std::vector<std::string>>(std::move(equipment));
    delete m_routineSwapPage.data();
    m_routineSwapPage = new SwapExerciseRoutinePageViewModel(std::move(services), std::move(inputs));
    push(kRoutineSwapRoute);
}

SwapExerciseRoutinePageViewModel *WorkoutSwapPages::takeRoutineSwapPage()
{
    SwapExerciseRoutinePageViewModel *page = m_routineSwapPage.data();
    m_routineSwapPage.clear();
    return page;
}

void WorkoutSwapPages::openProgramSwap(ProgramAbility ability, std::vector<std::string> equipment, std::string optionKey,
                                       SchedulePtr program, ProgramApply apply)
{
    if (!m_app)
        return;
    const QString scope = program ? swapProgramScopeTitle(ability, optionKey, *program, Texts::instance()) : QString();
    // The page closes itself once it has handed the choice on; the flow's close then finds nothing open.
    auto *page = new SwapProgramExercisePageViewModel(
        ability, std::make_shared<std::vector<std::string>>(std::move(equipment)), std::move(optionKey), scope,
        [apply](const ProgramAbility &edited, const std::vector<std::string> &chosen) { apply(edited, chosen); },
        m_environment(), Texts::instance());
    closeSwapPage();
    m_closeDialogPage = showSwapProgramExercisePage(m_app->dialogs(), page);
}

void WorkoutSwapPages::openSupersetSwap(SupersetExerciseRoutine running, std::vector<SupersetExerciseRoutine> alternatives,
                                        SupersetApply apply)
{
    if (!m_app)
        return;
    // Without the program's blocks the page offers the running block's own alternatives.
    std::optional<std::vector<SupersetExerciseRoutine>> candidates;
    if (!alternatives.empty())
        candidates = std::move(alternatives);
    auto *page = new SwapSupersetExercisePageViewModel(
        std::move(running),
        [apply](const SupersetExerciseRoutine &chosen, bool replaceInAllWorkouts) { apply(chosen, replaceInAllWorkouts); },
        std::move(candidates));
    closeSwapPage();
    std::function<void()> close = showFullScreenPage(
        m_app->dialogs(), page, QUrl(QStringLiteral("qrc:/qt/qml/Movara/RoutinePage/swap-exercise/SwapSupersetExercisePage.qml")));
    QObject::connect(page, &SwapSupersetExercisePageViewModel::closed, page, close);
    m_closeDialogPage = std::move(close);
}

void WorkoutSwapPages::closeSwapPage()
{
    if (m_closeDialogPage)
        std::exchange(m_closeDialogPage, {})();
    StackRouter *navigator = m_app ? m_app->navigator() : nullptr;
    // Only the swap page itself, never the workout under it.
    if (navigator && !m_openRoute.isEmpty() && navigator->currentRouteName() == m_openRoute)
        navigator->pop();
    m_openRoute.clear();
}

void WorkoutSwapPages::showErrorDialog(const QString &message)
{
    if (m_app)
        (void)m_app->commonDialogs().showErrorDialog(message);
}

void WorkoutSwapPages::showSnackbar(const QString &message)
{
    if (m_app)
        m_app->snackbars().showSuccess(message);
}

QFuture<void> WorkoutSwapPages::showSpinnerWhile(QFuture<void> work)
{
    if (!m_app)
        return work;
    return m_app->commonDialogs().showSpinnerWhile(std::move(work));
}

} // namespace movara
