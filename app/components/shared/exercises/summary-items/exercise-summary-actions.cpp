#include "components/shared/exercises/summary-items/exercise-summary-actions.h"

#include "auto_router/client-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"

#include <algorithm>
#include <memory>

namespace movara {

namespace {

/// The navigator showing the route on top: the innermost one, from the root navigator down.
StackRouter *summaryNavigatorShowing(StackRouter &router, const std::string &routeName)
{
    StackRouter *showing = nullptr;
    for (StackRouter *navigator = router.root().navigator(); navigator && navigator->top();
         navigator = navigator->top()->childRouter())
        if (navigator->top()->route().routeName == routeName)
            showing = navigator;
    return showing;
}

} // namespace

void ExerciseSummaryActions::setRouter(StackRouter *router)
{
    if (m_router == router)
        return;
    m_router = router;
    emit routerChanged();
}

void ExerciseSummaryActions::setUserId(const QString &userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    emit userChanged();
}

void ExerciseSummaryActions::setIsCoach(bool isCoach)
{
    if (m_isCoach == isCoach)
        return;
    m_isCoach = isCoach;
    emit userChanged();
}

void ExerciseSummaryActions::openStatistics(const ExerciseHandle &exercise)
{
    auto *base = dynamic_cast<BaseExerciseWorkout *>(exercise.log());
    if (!base)
        return;
    const std::string presetId = base->presetId.value_or(base->id);
    emit statisticsRequested(QString::fromStdString(presetId));
    if (m_router)
        m_router->push(BaseExerciseStatisticsRoute(presetId, std::make_shared<const ExercisePreset>(base->getPreset())));
}

void ExerciseSummaryActions::openSetPage(const ExerciseHandle &exercise, int setIndex)
{
    auto *base = dynamic_cast<BaseExerciseWorkout *>(exercise.log());
    if (!base || setIndex < 0 || setIndex >= static_cast<int>(base->sets.size()))
        return;
    const auto set = std::make_shared<const ExerciseSet>(base->sets[static_cast<size_t>(setIndex)]);
    emit setPageRequested(QString::fromStdString(set->id.value_or("")));
    if (!m_router)
        return;
    navigation::ExerciseSetPageOptions options;
    options.exercise = std::make_shared<const BaseExerciseWorkout>(*base);
    options.exerciseSet = set;
    navigation::SignedInUser user;
    if (!m_userId.isEmpty())
        user.uid = m_userId.toStdString();
    user.isCoach = m_isCoach;
    if (!navigation::openExerciseSetPage(*m_router, user, options))
        return;
    // The summary reads the set again once its page has left the stack, so that edits made there show.
    StackRouter *navigator = summaryNavigatorShowing(*m_router, ExerciseSetNoteRoute::kName);
    if (!navigator)
        return;
    const RoutedPage *page = navigator->top();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &StackRouter::stackChanged, this, [this, navigator, page, connection] {
        const auto &stack = navigator->stack();
        if (std::find(stack.begin(), stack.end(), page) != stack.end())
            return;
        disconnect(*connection);
        emit setPageClosed();
    });
}

} // namespace movara
