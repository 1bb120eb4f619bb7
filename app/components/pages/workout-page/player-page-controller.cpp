#include "components/pages/workout-page/player-page-controller.h"

#include "players/workout.player.h"

namespace movara {

PlayerPageController::PlayerPageController(QObject *parent) : QObject(parent) {}

PlayerPageController::~PlayerPageController()
{
    release();
}

bool PlayerPageController::isRegistered() const
{
    return m_workoutPlayer && m_workoutPlayer->scrollController() == this;
}

void PlayerPageController::release()
{
    if (isRegistered())
        m_workoutPlayer->setScrollController(nullptr);
}

void PlayerPageController::claim()
{
    if (m_registered && m_workoutPlayer && !isRegistered())
        m_workoutPlayer->setScrollController(this);
}

void PlayerPageController::setWorkoutPlayer(WorkoutPlayer *player)
{
    if (player == m_workoutPlayer)
        return;
    release();
    m_workoutPlayer = player;
    claim();
    emit workoutPlayerChanged();
}

void PlayerPageController::setRegistered(bool value)
{
    if (value == m_registered)
        return;
    m_registered = value;
    if (value)
        claim();
    else
        release();
    emit registeredChanged();
}

void PlayerPageController::animateToPage(int page, int durationMs)
{
    emit moveRequested(page, durationMs);
}

} // namespace movara
