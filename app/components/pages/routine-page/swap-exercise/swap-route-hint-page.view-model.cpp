#include "components/pages/routine-page/swap-exercise/swap-route-hint-page.view-model.h"

#include "models/services/model-services.h"

#include <utility>

namespace movara {

namespace {

QString hintText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

SwapRouteHintPageViewModel::SwapRouteHintPageViewModel(RoutineSwapKind kind, Actions actions, QObject *parent)
    : QObject(parent), m_kind(kind), m_actions(std::move(actions))
{
}

QString SwapRouteHintPageViewModel::title() const
{
    // The titles of the pages the swaps open.
    return hintText(m_kind == RoutineSwapKind::exercise ? "routine.swapExercise.title" : "routine.swapExercisePage.title");
}

QString SwapRouteHintPageViewModel::message() const
{
    switch (m_kind) {
    case RoutineSwapKind::exercise:
        return hintText("app.swapRoute.exerciseHint");
    case RoutineSwapKind::ability:
        return hintText("app.swapRoute.abilityHint");
    case RoutineSwapKind::program:
        return hintText("app.swapRoute.programHint");
    }
    return {};
}

QString SwapRouteHintPageViewModel::openRoutinesText() const
{
    return hintText("app.swapRoute.openRoutines");
}

void SwapRouteHintPageViewModel::openRoutines()
{
    if (m_actions.openRoutines)
        m_actions.openRoutines();
}

void SwapRouteHintPageViewModel::leave()
{
    if (m_actions.leave)
        m_actions.leave();
}

} // namespace movara
