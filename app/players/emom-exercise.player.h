#pragma once

#include "players/base-exercise.player.a.h"

#include <QFuture>

namespace movara {

class EmomExerciseWorkout;

/// An EMOM member of a superset: a set ended before its round ran out rests for what is left of the round,
/// and the next round follows without further rest. The round timer is the one global timer.
class EmomExercisePlayer : public BaseExercisePlayer {
    Q_OBJECT
public:
    EmomExercisePlayer(EmomExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer, PlayerState *playerState,
                       ISupersetParent *supersetExercisePlayer);

    /// The round timer: the workout's one timer.
    FutureTimer &emomTimer() const { return timer(); }

    void startExercising() override;
    /// Arms a 60-second round that leads to the next set; the phase armed right after it takes the timer over.
    void startEmomSet();
    void play() override;
    void pause() override;
    void stop() override;
    void rest() override;
    void nextSet(bool resetPlayGetReady = false) override;
    void previousSet() override;
    void prevSetsRepsSet() override;
};

} // namespace movara
