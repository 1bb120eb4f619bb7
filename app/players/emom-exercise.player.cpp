#include "players/emom-exercise.player.h"

#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/async-timer.h"

namespace movara {

EmomExercisePlayer::EmomExercisePlayer(EmomExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                                       PlayerState *playerState, ISupersetParent *supersetExercisePlayer)
    : BaseExercisePlayer(exercise, workoutPlayer, playerState, supersetExercisePlayer)
{
}

void EmomExercisePlayer::startExercising()
{
    startEmomSet();
    BaseExercisePlayer::startExercising();
}

void EmomExercisePlayer::startEmomSet()
{
    // The phase that the base start arms at once takes the timer over, abandoning this round for good.
    afterCountdown(emomTimer().setTimer(playerState().isPlaying(), {std::nullopt, 60, {}}), [this]() { nextSet(); });
}

void EmomExercisePlayer::play()
{
    try {
        emomTimer().play();
    } catch (const std::exception &) {
        // A round timer without a value has nothing to resume; the base play decides what that means.
    }
    BaseExercisePlayer::play();
}

void EmomExercisePlayer::pause()
{
    emomTimer().pause();
    BaseExercisePlayer::pause();
}

void EmomExercisePlayer::stop()
{
    playerState().setSetRunning(false);
    if (playerState().exerciseState() != ExerciseState::Rest) {
        emomTimer().pause();
        enterRepCount();
        rest();
    }
    updatePlayerState();
}

void EmomExercisePlayer::rest()
{
    if (isLastSet()) {
        BaseExercisePlayer::rest();
        return;
    }
    playerState().setResting(true);
    playerState().setExerciseState(ExerciseState::Rest);
    updatePlayerState();
    if (workoutPlayer().isWorkoutFinished()) {
        services().audio.announceWorkoutFinished();
        return;
    }
    // What is left of the round is the rest; a round timer that holds nothing leaves no rest.
    const int64_t left = emomTimer().remainingMillis().value_or(0);
    if (left <= 0) {
        nextSet();
        return;
    }
    services().audio.startRest(left / 1000, *this);
    afterCountdown(emomTimer().setTimer(playerState().isPlaying(), {left, std::nullopt, {}}), [this]() { nextSet(); });
}

void EmomExercisePlayer::nextSet(bool)
{
    emomTimer().setRemainingMillis(std::nullopt);
    if (workoutPlayer().isCircuit())
        nextSetCircuit(false);
    else
        nextSetSetsReps(false);
}

void EmomExercisePlayer::previousSet()
{
    emomTimer().setRemainingMillis(std::nullopt);
    if (workoutPlayer().isCircuit())
        prevCircuitSet();
    else
        prevSetsRepsSet();
}

void EmomExercisePlayer::prevSetsRepsSet()
{
    if (!hasPrevSet()) {
        workoutPlayer().prevExercise();
    } else if (ISupersetParent *superset = supersetExercisePlayer()) {
        superset->previousSupersetSet();
    } else {
        // Back into the earlier round at once, never into the rest after it.
        baseExercise().setCurrentSet(currentSetIndex() - 1);
        start();
    }
    updatePlayerState();
}

} // namespace movara
