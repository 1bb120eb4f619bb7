#pragma once

#include "players/exercise.player.a.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class AlternativesExerciseWorkout;

/// Plays the chosen one of several alternatives (the child at selectedExercise); every operation goes to
/// its current base player.
class AlternativesExercisePlayer : public ExercisePlayer {
    Q_OBJECT
public:
    /// Builds a player per alternative: every base kind (EMOM included) plays as a plain base exercise
    /// under the containing superset, a superset as a superset; an alternatives group inside fails with
    /// std::invalid_argument "Unknown exercise type".
    AlternativesExercisePlayer(AlternativesExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                               ISupersetParent *supersetExercisePlayer = nullptr, PlayerState *playerState = nullptr);
    ~AlternativesExercisePlayer() override;

    AlternativesExerciseWorkout &alternativesExercise() const;
    ISupersetParent *supersetExercisePlayer() const { return m_supersetExercisePlayer; }
    const std::vector<std::unique_ptr<ExercisePlayer>> &players() const { return m_players; }
    /// The child at selectedExercise (absent as 0); none when that lies outside the alternatives.
    ExercisePlayer *getCurrentPlayer() const;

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

private:
    std::vector<std::unique_ptr<ExercisePlayer>> m_players;
    ISupersetParent *m_supersetExercisePlayer;
};

} // namespace movara
