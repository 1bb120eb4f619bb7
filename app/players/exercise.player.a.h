#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class ExerciseWorkout;
class PlayerState;
class WorkoutPlayer;

/// One exercise of a running workout as the workout player drives it: a base exercise, or a group that
/// hands every operation to a child. All players under one top-level exercise share one PlayerState.
class ExercisePlayer : public QObject {
    Q_OBJECT
public:
    /// Without a player state the player makes its own, which it then owns.
    ExercisePlayer(ExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer, PlayerState *playerState);
    ~ExercisePlayer() override;

    WorkoutPlayer &workoutPlayer() const { return *m_workoutPlayer; }
    ExerciseWorkout &exercise() const { return *m_exercise; }
    PlayerState &playerState() const { return *m_playerState; }

    /// Begins the current set; an absent isPlaying keeps the play flag as it is.
    virtual void start(std::optional<bool> isPlaying = std::nullopt) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void rest() = 0;
    virtual void nextSet(bool resetPlayGetReady = false) = 0;
    virtual void previousSet() = 0;
    virtual bool hasNextSet() = 0;
    virtual bool hasPrevSet() = 0;
    /// Who runs the next set, as it stands in the workout (groups are not reduced); none at the end.
    virtual ExercisePlayer *getNextSetPlayer() = 0;
    /// The base player that actually runs the set: itself for a base player, the member in play of a group.
    virtual BaseExercisePlayer *getCurrentBaseExercise() = 0;
    /// The index of this player's page in the workout's page list, -1 when it has none.
    virtual int pageIndex() = 0;
    /// Whether this player runs the workout's current set: by default when it is the current base player.
    virtual bool isCurrentPlayer();

    /// Adds this player's pages to the workout's page list, in order.
    virtual void appendPages(std::vector<ExercisePlayer *> &pages);
    /// Whether the player is, or holds, the target of a jump; a group notes the member that holds it.
    virtual bool holdsTarget(const ExercisePlayer &target, std::optional<int64_t> &memberIndex);
    /// Makes a member current after a jump found it there; nothing for a base player.
    virtual void selectMember(int64_t) {}

    /// Announces the state on the shared PlayerState; false asks the views to scroll to the current set.
    void updatePlayerState(bool skipJumpToCurrentSet = true);
    /// Ends the announcements of the shared PlayerState, so of every player under the same exercise.
    virtual void dispose();

protected:
    /// Replaces the exercise played, as a swap does.
    void setExercise(ExerciseWorkout &exercise) { m_exercise = &exercise; }

private:
    WorkoutPlayer *m_workoutPlayer;
    ExerciseWorkout *m_exercise;
    std::unique_ptr<PlayerState> m_ownState;
    PlayerState *m_playerState;
};

/// What a member asks of the superset player that holds it.
class ISupersetParent {
public:
    virtual ~ISupersetParent() = default;
    virtual ExercisePlayer &asPlayer() = 0;
    /// A warm-up superset is played as one page.
    virtual bool isWarmup() const = 0;
    /// Sets-and-reps flow: the next member takes the next set, wrapping after the last.
    virtual void nextSupersetSet() = 0;
    virtual void previousSupersetSet() = 0;
    /// Circuit flow: the next member, or the next top-level exercise after the last member.
    virtual void nextCircuitSet(bool resetPlayGetReady) = 0;
    virtual void prevCircuitSet() = 0;
};

} // namespace movara
