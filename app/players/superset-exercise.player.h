#pragma once

#include "players/exercise.player.a.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class SupersetExerciseRoutine;
class SupersetExerciseWorkout;

/// Plays a superset: its members in turn, one set each, the member in play kept in the performed superset
/// so that a continued workout resumes there. Every operation goes to the member in play.
class SupersetExercisePlayer : public ExercisePlayer, public ISupersetParent {
    Q_OBJECT
public:
    /// Builds a player per member; fails with std::invalid_argument "Unknown exercise type" for a member
    /// that is itself a superset.
    SupersetExercisePlayer(SupersetExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                           PlayerState *playerState = nullptr);
    ~SupersetExercisePlayer() override;

    SupersetExerciseWorkout &supersetExercise() const;
    /// One child per member, in member order; they share this player's state.
    const std::vector<std::unique_ptr<ExercisePlayer>> &players() const { return m_players; }
    /// Rebuilds the children from the members; the old children are dropped without being disposed.
    void initPlayers();
    /// The member at currentPlayerIndex; none when the index lies outside the members.
    ExercisePlayer *memberInPlay() const;

    void start(std::optional<bool> isPlaying = std::nullopt) override;
    void play() override;
    void pause() override;
    void stop() override;
    void rest() override;
    void nextSet(bool resetPlayGetReady = false) override;
    void previousSet() override;
    bool hasNextSet() override;
    bool hasPrevSet() override;
    ExercisePlayer *getNextSetPlayer() override;
    BaseExercisePlayer *getCurrentBaseExercise() override;
    int pageIndex() override;
    bool isCurrentPlayer() override;
    void appendPages(std::vector<ExercisePlayer *> &pages) override;
    bool holdsTarget(const ExercisePlayer &target, std::optional<int64_t> &memberIndex) override;
    void selectMember(int64_t memberIndex) override;

    ExercisePlayer &asPlayer() override { return *this; }
    bool isWarmup() const override;
    void nextSupersetSet() override;
    void previousSupersetSet() override;
    void nextCircuitSet(bool resetPlayGetReady) override;
    void prevCircuitSet() override;

    /// Replaces the whole superset by a planned one, keeping its alternatives; nothing when the ids match.
    void swapExercise(SupersetExerciseRoutine &routine);

private:
    int64_t memberCount() const;
    /// Rests the current base player when a rest follows its set, else starts the member in play.
    void restOrStart();

    std::vector<std::unique_ptr<ExercisePlayer>> m_players;
};

} // namespace movara
