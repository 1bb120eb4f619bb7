#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-value.model.h"
#include "models/value-ptr.h"
#include "players/exercise.player.a.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class AppSettings;
class BaseExerciseRoutine;
class BaseExerciseWorkout;
class ExercisePreset;
class ExerciseSet;
class ExerciseTimings;
class ExerciseWorkout;
class FutureTimer;
class ExerciseStatus;
class ProgressiveOverloadAssistant;
struct PlayerServices;

/// Runs one base exercise of a running workout set after set: get-ready, the exercising phase (stopwatch,
/// tempo phases counting repetitions, static hold, seconds goal or EMOM round), the end of the set, the
/// rest and the step to the next or previous set. Every countdown runs on the one global timer, and
/// arming it again abandons whatever waited on the previous countdown: that is how a stop ends a chain.
class BaseExercisePlayer : public ExercisePlayer {
    Q_OBJECT
public:
    struct StartOptions {
        /// The second side of a bilateral exercise, announced as the right side.
        bool fromUnilateral = false;
        std::optional<bool> isPlaying;
        bool skipGetReady = false;
    };

    BaseExercisePlayer(BaseExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                       PlayerState *playerState = nullptr, ISupersetParent *supersetExercisePlayer = nullptr);
    ~BaseExercisePlayer() override;

    BaseExerciseWorkout &baseExercise() const;
    ISupersetParent *supersetExercisePlayer() const { return m_supersetExercisePlayer; }

    /// Repetitions or seconds counted in the running set; -1 when nothing was counted yet. The distance
    /// sensor and the camera counters write it too; the last write wins.
    int64_t liveCount = -1;
    /// -1, 0 or +1: the hint of whether to change the weight or the progression.
    int setFeedback = 0;
    bool isSecondsGoalRunning = false;
    std::unique_ptr<ProgressiveOverloadAssistant> overloadAssistant;

    void start(std::optional<bool> isPlaying = std::nullopt) override { start(StartOptions{false, isPlaying, false}); }
    void start(const StartOptions &options);
    QFuture<void> startGetReadyTimer();
    virtual void startExercising();
    void play() override;
    void pause() override;
    void stop() override;
    void rest() override;
    void nextSet(bool resetPlayGetReady = false) override;
    void previousSet() override;
    void nextSetSetsReps(bool resetPlayGetReady = false);
    void nextSetCircuit(bool resetPlayGetReady = false);
    virtual void prevSetsRepsSet();
    void prevCircuitSet();
    void startNextSetEarly();
    /// The play and rest buttons of a given set.
    void startSet(int64_t setIndex);
    void startRestForSet(int64_t setIndex);

    // Phase steps of the machine.
    void startExercise();
    void startStaticHold();
    void startSecondGoal();
    void startEmomRound();
    void startPositive();
    void startHoldTop();
    void startNegative();
    void startHoldBottom();
    /// Counts on reaching the first tempo phase; true when that ended the set.
    bool countRep();
    /// Ends the set when the count reached the previous set's repetitions; true when it did.
    bool checkStopAtPrevious();

    // Set inputs and feedback.
    /// Commits the count of the running set into the set, then clears it.
    void enterRepCount();
    /// Stores typed or counted repetitions into the set; one second after the last of a burst of entries
    /// the feedback is worked out and the workout persisted, once.
    void setReps(ExerciseSet &set, std::optional<double> reps);
    void increaseReps(ExerciseSet &set);
    void decreaseReps(ExerciseSet &set);
    /// The weight of the set at the index, and with auto-fill of every later set; drops a pending repetition
    /// follow-up and persists the workout a second after the last entry.
    void setWeight(std::optional<double> weight, int64_t setIndex);
    /// A weight as the user typed it, in the form of the locale ("62,5") or the plain one; an unreadable
    /// text clears the weight.
    void setWeightText(const QString &text, int64_t setIndex);
    void setBandValue(std::optional<ResistanceBandValue> band, int64_t setIndex);
    /// Takes the set's recommendation as its values.
    void commitRecommendation(ExerciseSet &set);
    /// Takes the video that a page attached to, trimmed in or deleted from a copy of a set into the set of
    /// the same id, and persists the workout; false when the exercise no longer holds that set.
    bool takeSetVideo(const ExerciseSet &changed);
    void calculateFeedback();
    void calculateWeightFeedback();
    void calculateProgressionFeedback();
    void handleProgressing();
    void persistUnfinishedWorkoutDispatch();
    /// Makes the recommendation engine of the exercise from the athlete and the exercise's status; settles
    /// once it is made (at once when the status is cached). A failure leaves the player without one.
    QFuture<void> initProgressiveOverloadAssistant();
    /// A copy of the exercise with the sets done last time; none without them.
    std::optional<ValuePtr<ExerciseWorkout>> getPreviousExercise();
    /// The sets done last time, from the cached status; none when it is not cached.
    std::optional<std::vector<ExerciseSet>> previousSets() const;
    /// Whether the set views show a repetition input.
    bool hasRepInput() const;
    /// Appends a set (a pair for a one-sided exercise) and asks the views to show the current set.
    void addSet();
    /// Removes the set at the index, keeping the current set inside the list.
    void removeSet(int64_t setIndex);
    /// Replaces the running exercise, where it stands in the workout or its superset, by a planned one, or
    /// by the preset applied to it with the program's prescription. Fails with std::runtime_error
    /// "Exercise not found in Routine" when the exercise is no longer in the workout.
    QFuture<void> swapExercise(BaseExerciseRoutine routine, std::optional<ExercisePreset> preset = std::nullopt);
    /// Whether a repetition follow-up is pending.
    bool hasPendingPersist() const { return m_persistPending; }

    /// exercise.currentSet limited to 0 .. number of sets.
    int64_t currentSetIndex() const;
    int64_t numberOfSets() const;
    bool isLastSet() const;
    /// The first set from the index on that is not done yet (entered out of turn, say); none when every
    /// later set is done.
    std::optional<int64_t> firstOpenSetFrom(int64_t index);
    /// Seconds of rest after the current set: negative for an open rest, 0 for none.
    int64_t nextRest() const;
    bool hasNextSet() override;
    bool hasPrevSet() override;
    std::optional<int64_t> getCurrentGoal() const;
    bool isEmomActive() const;
    int64_t emomDuration() const;
    bool hasNoExerciseTiming() const;
    /// The base player of the next set, for the page jump and the views.
    BaseExercisePlayer *nextSetPlayer();
    ExercisePlayer *getNextSetPlayer() override;
    BaseExercisePlayer *getCurrentBaseExercise() override { return this; }
    int pageIndex() override;
    /// Whether this exercise is a member of a warm-up superset.
    bool isInWarmupSuperset() const;

protected:
    /// The end of a set by a goal, by the previous count or by a seconds goal.
    virtual void endSetEarly();
    /// What follows a rest or an EMOM round that ran out.
    virtual void advanceAfterCountdown();
    /// Runs the step once the countdown completes; an abandoned countdown never runs it.
    void afterCountdown(QFuture<void> completion, std::function<void()> step);

    FutureTimer &timer() const;
    AppSettings &settings() const;
    const PlayerServices &services() const;
    ExercisePreset &preset() const;

private:
    void beginSet();
    void finishStop();
    void afterRest();
    void startSecondSide();
    /// Arms the countdown of one tempo phase, then moves to the next one.
    void runTempoPhase(ExerciseState state, std::optional<int64_t> ExerciseTimings::*timing,
                       void (BaseExercisePlayer::*next)());
    void haltAfterNextSet();
    void staticHoldTick();
    /// Replaces a pending repetition follow-up by one for this entry.
    void schedulePersist(ExerciseSet &set, std::optional<double> reps);
    /// A weight or band entry: the workout is persisted a second after the last entry, without the
    /// repetition follow-up's judgement.
    void scheduleInputPersist();
    /// Whether the exercise's status is cached, and it then.
    std::optional<ExerciseStatus> cachedStatus() const;
    void publishFeedback(int feedback);
    /// Puts the planned exercise in place of the running one and makes its recommendation engine.
    QFuture<void> replaceExercise(BaseExerciseRoutine planned);

    ISupersetParent *m_supersetExercisePlayer;
    /// Each entry replaces the pending follow-up: only the latest generation runs.
    uint64_t m_persistGeneration = 0;
    bool m_persistPending = false;
};

} // namespace movara
