#include "workout-swap-pages.h"

#include "auto_router/page-route-info.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "my-app.state.h"

namespace movara {

namespace {

// No page is registered under these names yet: the catalog shows its stand-in, naming the route.
constexpr const char *kSwapAbilityExerciseRoute = "SwapAbilityExerciseRoute";
constexpr const char *kSwapExerciseRoutineRoute = "SwapExerciseRoutineRoute";
constexpr const char *kSwapProgramExerciseRoute = "SwapProgramExerciseRoute";
constexpr const char *kSwapSupersetExerciseRoute = "SwapSupersetExerciseRoute";

} // namespace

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

void WorkoutSwapPages::openAbilitySwap(std::vector<AbilityConfig>, std::vector<std::string>, AbilityApply)
{
    push(kSwapAbilityExerciseRoute);
}

void WorkoutSwapPages::openRoutineSwap(const BaseExerciseWorkout &, std::vector<std::string>, RoutineApply)
{
    push(kSwapExerciseRoutineRoute);
}

void WorkoutSwapPages::openProgramSwap(ProgramAbility, std::vector<std::string>, std::string, SchedulePtr,
                                       ProgramApply)
{
    push(kSwapProgramExerciseRoute);
}

void WorkoutSwapPages::openSupersetSwap(std::vector<SupersetExerciseRoutine>, SupersetApply)
{
    push(kSwapSupersetExerciseRoute);
}

void WorkoutSwapPages::closeSwapPage()
{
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
        m_app->snackbars()->showSuccess(message);
}

QFuture<void> WorkoutSwapPages::showSpinnerWhile(QFuture<void> work)
{
    if (!m_app)
        return work;
    return m_app->commonDialogs().showSpinnerWhile(std::move(work));
}

} // namespace movara
