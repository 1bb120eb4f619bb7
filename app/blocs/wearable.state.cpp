#include "blocs/wearable.state.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/when-done.h"

#include <stdexcept>

namespace movara {

WearableState::WearableState(WatchConnector connector, QObject *parent) : QObject(parent), m_connector(std::move(connector))
{
    m_syncTimer.setInterval(kSyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, [this] { leaveRunning(this, syncWithWatch(), "Syncing with the watch"); });
    leaveRunning(this, init(), "Connecting the watch");
}

WearableState::~WearableState()
{
    disconnect(m_exerciseStateSubscription);
}

QFuture<void> WearableState::init()
{
    if (m_initialized)
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(std::logic_error("The watch connection is already set")));
    m_initialized = true;
    if (m_connector)
        m_watch = m_connector();
    return QtFuture::makeReadyFuture();
}

void WearableState::setWorkoutPlayer(WorkoutPlayer *player)
{
    m_workoutPlayer = player;
    leaveRunning(this, syncWithWatch(), "Syncing with the watch");
    m_syncTimer.start();
    if (!player)
        return;
    // An earlier player's listener stays; it ends with that player.
    QPointer<WorkoutPlayer> followed(player);
    connect(player, &WorkoutPlayer::workoutPlayerChanged, this, [this, followed] {
        if (followed)
            onWorkoutPlayerChanged(followed);
    });
}

void WearableState::onWorkoutPlayerChanged(WorkoutPlayer *player)
{
    leaveRunning(this, sendPlayerStateInformation(), "Sending the player state to the watch");
    ExercisePlayer *current = player->currentExercisePlayer();
    if (!current)
        return;
    BaseExercisePlayer *base = current->getCurrentBaseExercise();
    const std::optional<std::string> exerciseId =
        base ? std::optional<std::string>(base->baseExercise().id) : std::nullopt;
    if (exerciseId == m_lastExerciseId && m_exerciseStateSubscription)
        return;
    disconnect(m_exerciseStateSubscription);
    // Every player under the top-level exercise shares this state.
    m_followedState = &current->playerState();
    m_exerciseStateSubscription = connect(&current->playerState(), &PlayerState::stateChanged, this, [this](bool) {
        leaveRunning(this, sendPlayerStateInformation(), "Sending the player state to the watch");
    });
    m_lastExerciseId = exerciseId;
}

QFuture<void> WearableState::syncWithWatch()
{
    return m_watch ? m_watch->syncWithWatch() : QtFuture::makeReadyFuture();
}

QFuture<void> WearableState::startWorkout(const std::string &workoutName)
{
    return m_watch ? m_watch->startWorkout(workoutName) : QtFuture::makeReadyFuture();
}

QFuture<void> WearableState::sendPlayerStateInformation()
{
    return m_watch ? m_watch->sendPlayerStateInformation() : QtFuture::makeReadyFuture();
}

QFuture<void> WearableState::stopWorkout(bool syncHealthData)
{
    return m_watch ? m_watch->stopWorkout(syncHealthData) : QtFuture::makeReadyFuture();
}

QFuture<void> WearableState::clearWorkout()
{
    return m_watch ? m_watch->clearWorkout() : QtFuture::makeReadyFuture();
}

} // namespace movara
