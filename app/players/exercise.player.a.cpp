#include "players/exercise.player.a.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/logging.h"

namespace movara {

ExercisePlayer::ExercisePlayer(ExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer, PlayerState *playerState)
    : m_workoutPlayer(&workoutPlayer)
    , m_exercise(&exercise)
    , m_ownState(playerState ? nullptr : std::make_unique<PlayerState>())
    , m_playerState(playerState ? playerState : m_ownState.get())
{
}

ExercisePlayer::~ExercisePlayer() = default;

bool ExercisePlayer::isCurrentPlayer()
{
    return workoutPlayer().currentBasePlayer() == this;
}

void ExercisePlayer::appendPages(std::vector<ExercisePlayer *> &pages)
{
    BaseExerciseWorkout &base = exercise().getBaseExercise();
    if (base.isOptional == true && base.isIncluded != true)
        return;
    pages.push_back(this);
}

bool ExercisePlayer::holdsTarget(const ExercisePlayer &target, std::optional<int64_t> &)
{
    return &target == this;
}

void ExercisePlayer::updatePlayerState(bool skipJumpToCurrentSet)
{
    m_playerState->publish(skipJumpToCurrentSet);
}

void ExercisePlayer::dispose()
{
    log().info("DISPOSING EXERCISE PLAYER");
    m_playerState->dispose();
}

} // namespace movara
