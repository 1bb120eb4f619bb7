#include "players/base-exercise.player.a.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"
#include "utils/logging.h"
#include "utils/handle-progression.h"
#include "utils/progressive-overload-assistant.h"
#include "utils/utils.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace movara {

namespace {

int64_t timingSeconds(const std::optional<ExerciseTimings> &timings, std::optional<int64_t> ExerciseTimings::*field)
{
    return timings ? std::llabs((*timings).*field ? *((*timings).*field) : 0) : 0;
}

} // namespace

BaseExercisePlayer::BaseExercisePlayer(BaseExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                                       PlayerState *playerState, ISupersetParent *supersetExercisePlayer)
    : ExercisePlayer(exercise, workoutPlayer, playerState), m_supersetExercisePlayer(supersetExercisePlayer)
{
    calculateFeedback();
    initProgressiveOverloadAssistant();
}

BaseExercisePlayer::~BaseExercisePlayer() = default;

BaseExerciseWorkout &BaseExercisePlayer::baseExercise() const
{
    // The constructor takes nothing else, and a swap keeps the kind.
    return static_cast<BaseExerciseWorkout &>(exercise());
}

const PlayerServices &BaseExercisePlayer::services() const
{
    return workoutPlayer().services();
}

FutureTimer &BaseExercisePlayer::timer() const
{
    return services().timer;
}

AppSettings &BaseExercisePlayer::settings() const
{
    return services().settings;
}

ExercisePreset &BaseExercisePlayer::preset() const
{
    return baseExercise().getPreset();
}

void BaseExercisePlayer::afterCountdown(QFuture<void> completion, std::function<void()> step)
{
    // Synchronous, so that the next phase is armed within the tick that ended the countdown; an abandoned
    // (cancelled) countdown skips the step, and a player that is gone by then takes no step either.
    QPointer<BaseExercisePlayer> guard(this);
    completion.then(QtFuture::Launch::Sync, [guard, step = std::move(step)]() {
        if (!guard)
            return;
        try {
            step();
        } catch (const std::exception &e) {
            log().severe(std::string("Exercise player step failed: ") + e.what());
        }
    });
}

// ---- Start of a set ----------------------------------------------------------------------------------

void BaseExercisePlayer::start(const StartOptions &options)
{
    workoutPlayer().setWorkoutFinished(false);
    services().counters.resetState();
    if (options.isPlaying)
        playerState().setPlaying(*options.isPlaying);
    if (playerState().isPlaying())
        playerState().setSetRunning(true);
    playerState().setResting(false);
    liveCount = -1;

    if (!options.skipGetReady && workoutPlayer().resetPlayGetReady() && settings().playGetReady()) {
        if (options.fromUnilateral)
            services().audio.announceGetReadyUnilateralRight();
        afterCountdown(startGetReadyTimer(), [this]() { beginSet(); });
        return;
    }
    beginSet();
}

void BaseExercisePlayer::beginSet()
{
    if (!isInWarmupSuperset())
        services().recorder.startVideoRecording();
    workoutPlayer().jumpToCurrentExercise();
    startExercising();
}

QFuture<void> BaseExercisePlayer::startGetReadyTimer()
{
    workoutPlayer().setResetPlayGetReady(false);
    playerState().setExerciseState(ExerciseState::GetReady);
    updatePlayerState();
    workoutPlayer().jumpToCurrentExercise();
    IWorkoutAudioCues &audio = services().audio;
    return timer().setTimer(playerState().isPlaying(),
                            {std::nullopt, 10, [&audio](int64_t millis) { audio.restCallback(millis); }});
}

void BaseExercisePlayer::startExercising()
{
    const int64_t index = currentSetIndex();
    if (isEmomActive()) {
        startEmomRound();
    } else if (settings().useExerciseGoals() && baseExercise().getBehavior(index).useSecondsGoal == true
               && getCurrentGoal().value_or(0) > 0) {
        liveCount = 0;
        startSecondGoal();
    } else if (!hasNoExerciseTiming() && settings().useExerciseTimings() && preset().isStatic != true) {
        switch (ExerciseStateHelper::getExerciseStateOrder(preset()).front()) {
        case ExerciseState::HoldDown:
            startHoldBottom();
            break;
        case ExerciseState::Positive:
            startPositive();
            break;
        case ExerciseState::Hold:
            startHoldTop();
            break;
        case ExerciseState::Negative:
            startNegative();
            break;
        default:
            throw std::runtime_error("No Staring Exercise Status");
        }
    } else if (preset().isStatic == true) {
        liveCount = 0;
        startStaticHold();
    } else {
        liveCount = 0;
        startExercise();
    }
    workoutPlayer().updateWorkoutPlayerSubject();
}

// ---- Exercising phases -------------------------------------------------------------------------------

void BaseExercisePlayer::startExercise()
{
    // A stopwatch that is armed paused keeps the callback it had; a plain set must not inherit a hold's.
    timer().setOnTick({});
    timer().startStopwatch(playerState().isPlaying());
    playerState().setExerciseState(ExerciseState::Exercising);
    updatePlayerState();
}

void BaseExercisePlayer::startStaticHold()
{
    QPointer<BaseExercisePlayer> guard(this);
    timer().setOnTick({});
    timer().startStopwatch(playerState().isPlaying(), [guard](int64_t) {
        if (guard)
            guard->staticHoldTick();
    });
    playerState().setExerciseState(ExerciseState::Static);
    updatePlayerState();
}

void BaseExercisePlayer::staticHoldTick()
{
    liveCount += 1;
    updatePlayerState();
    if (settings().useExerciseGoals() && baseExercise().getBehavior(currentSetIndex()).useSecondsGoal == true
        && getCurrentGoal().value_or(0) > 0 && liveCount == *getCurrentGoal()) {
        endSetEarly();
        return;
    }
    if (checkStopAtPrevious())
        return;
    services().audio.countAttemptSecondsLoud(liveCount);
}

void BaseExercisePlayer::startSecondGoal()
{
    isSecondsGoalRunning = true;
    playerState().setExerciseState(preset().isStatic == true ? ExerciseState::Static : ExerciseState::Exercising);
    updatePlayerState();
    QPointer<BaseExercisePlayer> guard(this);
    const auto onTick = [guard](int64_t millis) {
        if (!guard)
            return;
        guard->liveCount += 1;
        guard->updatePlayerState();
        guard->services().audio.secondsGoalCallback(millis);
    };
    afterCountdown(timer().setTimer(playerState().isPlaying(), {std::nullopt, getCurrentGoal().value_or(0), onTick}),
                   [this]() {
                       liveCount += 1;
                       isSecondsGoalRunning = false;
                       endSetEarly();
                   });
}

void BaseExercisePlayer::startEmomRound()
{
    playerState().setExerciseState(ExerciseState::Exercising);
    updatePlayerState();
    QPointer<BaseExercisePlayer> guard(this);
    const auto onTick = [guard](int64_t) {
        if (guard)
            guard->updatePlayerState();
    };
    afterCountdown(timer().setTimer(playerState().isPlaying(), {std::nullopt, emomDuration(), onTick}), [this]() {
        // A round that runs out moves on without a stop; repetitions that the sensor or the camera counted
        // in it are kept rather than dropped with the round.
        if (liveCount >= 0)
            enterRepCount();
        advanceAfterCountdown();
    });
}

void BaseExercisePlayer::runTempoPhase(ExerciseState state, std::optional<int64_t> ExerciseTimings::*timing,
                                       void (BaseExercisePlayer::*next)())
{
    const int64_t seconds = timingSeconds(preset().exerciseTimings, timing);
    if (seconds == 0) {
        (this->*next)();
        return;
    }
    playerState().setExerciseState(state);
    if (countRep())
        return;
    updatePlayerState();
    afterCountdown(timer().setTimer(playerState().isPlaying(), {std::nullopt, seconds, {}}),
                   [this, next]() { (this->*next)(); });
}

void BaseExercisePlayer::startHoldBottom()
{
    runTempoPhase(ExerciseState::HoldDown, &ExerciseTimings::holdDown, &BaseExercisePlayer::startPositive);
}

void BaseExercisePlayer::startPositive()
{
    runTempoPhase(ExerciseState::Positive, &ExerciseTimings::positives, &BaseExercisePlayer::startHoldTop);
}

void BaseExercisePlayer::startHoldTop()
{
    runTempoPhase(ExerciseState::Hold, &ExerciseTimings::hold, &BaseExercisePlayer::startNegative);
}

void BaseExercisePlayer::startNegative()
{
    runTempoPhase(ExerciseState::Negative, &ExerciseTimings::negatives, &BaseExercisePlayer::startHoldBottom);
}

bool BaseExercisePlayer::countRep()
{
    const auto order = ExerciseStateHelper::getExerciseStateOrder(preset());
    if (order.empty() || playerState().exerciseState() != order.front()) {
        services().audio.speakExerciseState();
        return false;
    }
    liveCount += 1;
    if (!services().audio.countOutRepsLoud(liveCount))
        services().audio.speakExerciseState();
    const auto goal = getCurrentGoal();
    if (settings().useExerciseGoals() && baseExercise().getBehavior(currentSetIndex()).useRepGoal == true
        && goal.value_or(0) > 0 && liveCount == *goal) {
        endSetEarly();
        return true;
    }
    return checkStopAtPrevious();
}

bool BaseExercisePlayer::checkStopAtPrevious()
{
    const int64_t index = currentSetIndex();
    if (index == 0 || getCurrentGoal() || !settings().stopAtPrevious())
        return false;
    const auto &sets = baseExercise().sets;
    const std::optional<double> previous = index - 1 < static_cast<int64_t>(sets.size())
        ? sets[static_cast<size_t>(index - 1)].reps
        : std::nullopt;
    if (!previous || *previous != static_cast<double>(liveCount))
        return false;
    endSetEarly();
    return true;
}

void BaseExercisePlayer::endSetEarly()
{
    stop();
}

// ---- End of a set and rest ---------------------------------------------------------------------------

void BaseExercisePlayer::stop()
{
    services().counters.onSetFinished(services().recorder.isRecording());
    playerState().setSetRunning(false);
    if (playerState().exerciseState() == ExerciseState::Rest) {
        services().counters.resetState();
        updatePlayerState();
        return;
    }
    if (isInWarmupSuperset()) {
        finishStop();
        return;
    }
    ExerciseSet *set = baseExercise().getCurrentSet();
    QFuture<void> stopped = set ? services().recorder.stopVideoRecording(*set)
                                : QtFuture::makeExceptionalFuture(
                                      std::make_exception_ptr(std::out_of_range("no set at the current index")));
    QPointer<BaseExercisePlayer> guard(this);
    stopped.then(QtFuture::Launch::Sync, [guard](QFuture<void> done) {
        try {
            done.waitForFinished();
        } catch (const std::exception &e) {
            log().severe(std::string("error stopping video recording\n") + e.what());
        }
        if (guard)
            guard->finishStop();
    });
}

void BaseExercisePlayer::finishStop()
{
    enterRepCount();
    if (ExerciseSet *set = baseExercise().getCurrentSet())
        set->timestamp = services::nowMs();
    rest();
    services().counters.resetState();
    updatePlayerState();
}

void BaseExercisePlayer::rest()
{
    ExercisePreset &level = preset();
    const int64_t index = currentSetIndex();
    if (level.isBilateral == true && index % 2 == 0 && index < numberOfSets()) {
        // The first side has just ended: the second side follows, after the rest between the sides.
        workoutPlayer().setResetPlayGetReady(true);
        baseExercise().setCurrentSet(index + 1);
        updatePlayerState();
        const int64_t sideRest = timingSeconds(level.exerciseTimings, &ExerciseTimings::bilateralRest);
        if (sideRest == 0) {
            startSecondSide();
            return;
        }
        playerState().setResting(true);
        playerState().setExerciseState(ExerciseState::Rest);
        updatePlayerState();
        services().audio.startRest(sideRest, *this);
        IWorkoutAudioCues &audio = services().audio;
        afterCountdown(timer().setTimer(playerState().isPlaying(),
                                        {std::nullopt, sideRest, [&audio](int64_t ms) { audio.restCallback(ms); }}),
                       [this]() { startSecondSide(); });
        return;
    }

    WorkoutPlayer &workout = workoutPlayer();
    workout.updateWorkoutPlayerSubject();
    workout.setResetPlayGetReady(!playerState().isPlaying());
    if (!settings().autoStartRestTimer() && playerState().isPlaying()) {
        playerState().setPlaying(false);
        workout.setPlaying(false);
    }
    playerState().setResting(true);
    playerState().setExerciseState(ExerciseState::Rest);

    if (!workout.hasNextSet() && !workout.hasNextExercise()) {
        services().audio.announceWorkoutFinished();
        timer().pause();
        timer().setRemainingMillis(0);
        playerState().setPlaying(false);
        workout.setPlaying(false);
        services().toggleAllowLandscape(false);
        workout.setWorkoutFinished(true);
        return;
    }

    workout.setWorkoutFinished(false);
    workout.jumpToCurrentExercise();
    updatePlayerState();
    const int64_t restSeconds = nextRest();
    if (restSeconds < 0) {
        services().audio.playRestAsNeeded();
        timer().setOnTick({});
        timer().startStopwatch(playerState().isPlaying());
        return;
    }
    if (restSeconds > 0) {
        services().audio.startRest(restSeconds, *this);
        IWorkoutAudioCues &audio = services().audio;
        afterCountdown(timer().setTimer(playerState().isPlaying(),
                                        {std::nullopt, restSeconds, [&audio](int64_t ms) { audio.restCallback(ms); }}),
                       [this]() { afterRest(); });
        return;
    }
    services().audio.shouldAnnounceNextExercise(*this);
    if (hasNextSet() && settings().autoAdvanceAfterRest()) {
        afterCountdown(startGetReadyTimer(), [this]() { afterRest(); });
        return;
    }
    afterRest();
}

void BaseExercisePlayer::startSecondSide()
{
    start(StartOptions{true, std::nullopt, false});
}

void BaseExercisePlayer::afterRest()
{
    if (!settings().autoAdvanceAfterRest())
        workoutPlayer().setResetPlayGetReady(true);
    advanceAfterCountdown();
}

void BaseExercisePlayer::advanceAfterCountdown()
{
    nextSet();
}

// ---- Next and previous -------------------------------------------------------------------------------

void BaseExercisePlayer::nextSet(bool resetPlayGetReady)
{
    if (!playerState().isResting() && nextRest() != 0) {
        if (playerState().exerciseState() == ExerciseState::GetReady && playerState().isPlaying())
            timer().skipTimer();
        else
            BaseExercisePlayer::stop();
    } else if (workoutPlayer().isCircuit()) {
        nextSetCircuit(resetPlayGetReady);
    } else {
        nextSetSetsReps(resetPlayGetReady);
    }
    workoutPlayer().jumpToCurrentExercise();
    if (!settings().autoAdvanceAfterRest())
        haltAfterNextSet();
}

void BaseExercisePlayer::haltAfterNextSet()
{
    playerState().setPlaying(false);
    workoutPlayer().setPlaying(false);
    playerState().setSetRunning(false);
    timer().pause();
    updatePlayerState();
    workoutPlayer().updateWorkoutPlayerSubject();
}

void BaseExercisePlayer::nextSetSetsReps(bool resetPlayGetReady)
{
    if (hasNextSet() && m_supersetExercisePlayer) {
        baseExercise().setCurrentSet(currentSetIndex() + 1);
        m_supersetExercisePlayer->nextSupersetSet();
        updatePlayerState();
        return;
    }
    // A set the athlete entered out of turn is done: it is not run again, and the next one not done follows.
    if (hasNextSet()) {
        if (const auto open = firstOpenSetFrom(currentSetIndex() + 1)) {
            baseExercise().setCurrentSet(*open);
            start();
            updatePlayerState();
            return;
        }
    }
    // Without a rest of its own the next exercise gets its get-ready countdown.
    const auto &own = baseExercise().exerciseTimings;
    const bool noOwnRest = !own || own->rest.value_or(0) == 0;
    workoutPlayer().nextExercise(noOwnRest ? true : resetPlayGetReady);
}

void BaseExercisePlayer::nextSetCircuit(bool resetPlayGetReady)
{
    if (m_supersetExercisePlayer)
        m_supersetExercisePlayer->nextCircuitSet(resetPlayGetReady);
    else
        workoutPlayer().nextExercise(resetPlayGetReady);
}

void BaseExercisePlayer::previousSet()
{
    const int64_t index = currentSetIndex();
    if (playerState().isResting()) {
        start();
        updatePlayerState();
    } else if (preset().isBilateral == true && index % 2 == 1) {
        baseExercise().setCurrentSet(index - 1);
        start();
        updatePlayerState();
    } else if (workoutPlayer().isCircuit()) {
        prevCircuitSet();
    } else {
        prevSetsRepsSet();
    }
    workoutPlayer().jumpToCurrentExercise();
}

void BaseExercisePlayer::prevSetsRepsSet()
{
    if (!hasPrevSet()) {
        workoutPlayer().prevExercise();
    } else if (m_supersetExercisePlayer) {
        m_supersetExercisePlayer->previousSupersetSet();
    } else {
        baseExercise().setCurrentSet(currentSetIndex() - 1);
        // The player lands in the rest after the earlier set, so the set after it follows the rest.
        if (nextRest() != 0)
            rest();
        else
            start();
    }
    updatePlayerState();
}

void BaseExercisePlayer::prevCircuitSet()
{
    if (m_supersetExercisePlayer)
        m_supersetExercisePlayer->prevCircuitSet();
    else
        workoutPlayer().prevExercise();
}

void BaseExercisePlayer::startNextSetEarly()
{
    if (!hasNextSet()) {
        workoutPlayer().nextExercise(false);
        return;
    }
    baseExercise().setCurrentSet(currentSetIndex() + 1);
    if (m_supersetExercisePlayer)
        m_supersetExercisePlayer->nextSupersetSet();
    else
        start(StartOptions{false, workoutPlayer().isPlaying(), true});
    updatePlayerState();
}

void BaseExercisePlayer::startSet(int64_t setIndex)
{
    if (setIndex != currentSetIndex() || !isCurrentPlayer())
        workoutPlayer().goToSet(*this, setIndex);
    workoutPlayer().setPlaying(true);
    workoutPlayer().setResetPlayGetReady(true);
    playerState().setPlaying(true);
    start();
    play();
    workoutPlayer().jumpToCurrentExercise();
}

void BaseExercisePlayer::startRestForSet(int64_t setIndex)
{
    if (setIndex != currentSetIndex() || !isCurrentPlayer())
        workoutPlayer().goToSet(*this, setIndex);
    workoutPlayer().setPlaying(true);
    playerState().setPlaying(true);
    rest();
    if (!workoutPlayer().isWorkoutFinished())
        play();
    workoutPlayer().jumpToCurrentExercise();
}

// ---- Play and pause ----------------------------------------------------------------------------------

void BaseExercisePlayer::play()
{
    playerState().setSetRunning(true);
    playerState().setPlaying(true);
    if (playerState().exerciseState() == ExerciseState::Static) {
        // A resumed hold counts on but no longer checks goals or counts out loud.
        QPointer<BaseExercisePlayer> guard(this);
        timer().setOnTick([guard](int64_t) {
            if (!guard)
                return;
            guard->liveCount += 1;
            guard->updatePlayerState();
        });
    }
    timer().play();
}

void BaseExercisePlayer::pause()
{
    playerState().setPlaying(false);
    timer().pause();
}

// ---- Committing the count ----------------------------------------------------------------------------

void BaseExercisePlayer::enterRepCount()
{
    BaseExerciseWorkout &exercise = baseExercise();
    const int64_t index = currentSetIndex();
    if (index >= numberOfSets()) {
        log().severe("enterRepCount: exercise.currentSet is out of bounds (" + std::to_string(index) + ")");
        return;
    }
    ExerciseSet &set = exercise.sets[static_cast<size_t>(index)];
    if (liveCount >= 0 && (static_cast<double>(liveCount) >= set.reps.value_or(0) || set.isAutoFilled == true)) {
        const IRepCounters &counters = services().counters;
        const bool usesSecondsGoal = exercise.getBehavior(index).useSecondsGoal == true;
        const bool isStatic = preset().isStatic == true;
        const bool cameraCounted = counters.cameraRepCount() > 0;
        const bool countedSource = (settings().automaticRepCounting() && settings().showRepInput()
                                    && (settings().useExerciseTimings() || cameraCounted || isStatic || usesSecondsGoal))
            || counters.repsFromSensor();
        if (countedSource) {
            const bool reallyCounted =
                !hasNoExerciseTiming() || isStatic || usesSecondsGoal || counters.repsFromSensor() || cameraCounted;
            if (reallyCounted)
                setReps(set, static_cast<double>(liveCount));
        } else if (set.recommendedReps) {
            commitRecommendation(set);
        } else if (settings().enterPreviousRepsAutomatically() && !set.reps
                   && workoutPlayer().workout.exerciseStatusGroupId) {
            try {
                const std::optional<ExerciseStatus> status = cachedStatus();
                if (!status)
                    return;
                const auto &previous = status->previousSets;
                if (previous && index < static_cast<int64_t>(previous->size())) {
                    const ExerciseSet &before = (*previous)[static_cast<size_t>(index)];
                    if (before.selectedProgressionId == set.selectedProgressionId && before.reps)
                        setReps(set, before.reps);
                }
            } catch (const std::exception &e) {
                log().warning(std::string("error enterRepCount\n") + e.what());
            }
        }
    }
    liveCount = -1;
}

void BaseExercisePlayer::setReps(ExerciseSet &set, std::optional<double> reps)
{
    set.setReps(reps);
    if (baseExercise().getBehavior().repRangeMetric == "Distance")
        set.distanceUnit = settings().useYards() ? "yd" : "m";
    if (!set.selectedProgressionId)
        set.selectedProgressionId = baseExercise().selectedProgressionId;
    if (overloadAssistant)
        overloadAssistant->recalculate();
    updatePlayerState();
    schedulePersist(set, reps);
}

void BaseExercisePlayer::schedulePersist(ExerciseSet &set, std::optional<double> reps)
{
    const uint64_t generation = ++m_persistGeneration;
    m_persistPending = true;
    // The follow-up finds its set again by position: the entry may be the last thing a set that is removed
    // meanwhile ever saw.
    auto &sets = baseExercise().sets;
    const auto found = std::find_if(sets.begin(), sets.end(), [&set](const ExerciseSet &s) { return &s == &set; });
    const std::optional<size_t> position =
        found == sets.end() ? std::nullopt : std::optional<size_t>(static_cast<size_t>(found - sets.begin()));
    QPointer<BaseExercisePlayer> guard(this);
    services().singleShot(std::chrono::seconds(1), [guard, generation, position, reps]() {
        if (!guard || guard->m_persistGeneration != generation)
            return;
        guard->m_persistPending = false;
        auto &now = guard->baseExercise().sets;
        if (position && *position < now.size() && now[*position].reps == reps)
            guard->handleProgressing();
        guard->calculateFeedback();
        guard->persistUnfinishedWorkoutDispatch();
        guard->updatePlayerState();
    });
}

void BaseExercisePlayer::scheduleInputPersist()
{
    const uint64_t generation = ++m_persistGeneration;
    m_persistPending = true;
    QPointer<BaseExercisePlayer> guard(this);
    services().singleShot(std::chrono::seconds(1), [guard, generation]() {
        if (!guard || guard->m_persistGeneration != generation)
            return;
        guard->m_persistPending = false;
        guard->persistUnfinishedWorkoutDispatch();
        guard->updatePlayerState();
    });
}

bool BaseExercisePlayer::takeSetVideo(const ExerciseSet &changed)
{
    auto &sets = baseExercise().sets;
    const auto found = std::find_if(sets.begin(), sets.end(), [&changed](const ExerciseSet &set) {
        return changed.id && set.id == changed.id;
    });
    if (found == sets.end())
        return false;
    found->attachment = changed.attachment;
    persistUnfinishedWorkoutDispatch();
    updatePlayerState();
    return true;
}

void BaseExercisePlayer::increaseReps(ExerciseSet &set)
{
    if (set.reps)
        setReps(set, *set.reps + 1);
    else if (set.recommendedReps)
        setReps(set, *set.recommendedReps + 1);
    else
        setReps(set, 1.0);
}

void BaseExercisePlayer::decreaseReps(ExerciseSet &set)
{
    if (set.reps)
        setReps(set, std::max(0.0, *set.reps - 1));
    else if (set.recommendedReps)
        setReps(set, std::max(0.0, *set.recommendedReps - 1));
    else
        setReps(set, 0.0);
}

void BaseExercisePlayer::setWeight(std::optional<double> weight, int64_t setIndex)
{
    auto &sets = baseExercise().sets;
    if (setIndex < 0 || setIndex >= static_cast<int64_t>(sets.size()))
        return;
    sets[static_cast<size_t>(setIndex)].weight = weight;
    sets[static_cast<size_t>(setIndex)].isRecommendedWeight = false;
    if (settings().autoFillWeight()) {
        for (auto i = static_cast<size_t>(setIndex) + 1; i < sets.size(); ++i)
            sets[i].weight = weight;
    }
    // A repetition follow-up still waiting is dropped: the weight changed what it would judge. The entry
    // itself is kept a second after the last one, as a repetition is, so that a workout ended unexpectedly
    // still has it.
    scheduleInputPersist();
    if (overloadAssistant)
        overloadAssistant->recalculate();
    updatePlayerState();
}

void BaseExercisePlayer::setWeightText(const QString &text, int64_t setIndex)
{
    setWeight(parseDecimalInput(text, QLocale()), setIndex);
}

void BaseExercisePlayer::setBandValue(std::optional<ResistanceBandValue> band, int64_t setIndex)
{
    auto &sets = baseExercise().sets;
    if (setIndex < 0 || setIndex >= static_cast<int64_t>(sets.size()))
        return;
    const size_t last = settings().autoFillWeight() ? sets.size() : static_cast<size_t>(setIndex) + 1;
    for (auto i = static_cast<size_t>(setIndex); i < last; ++i)
        sets[i].resistanceBand = band;
    scheduleInputPersist();
    updatePlayerState();
}

void BaseExercisePlayer::commitRecommendation(ExerciseSet &set)
{
    if (!set.reps && set.recommendedReps)
        setReps(set, set.recommendedReps);
    if (set.recommendedWeight && set.isRecommendedWeight != false) {
        set.weight = set.recommendedWeight;
        set.isRecommendedWeight = true;
    }
    auto &sets = baseExercise().sets;
    const auto found = std::find_if(sets.begin(), sets.end(), [&set](const ExerciseSet &s) { return &s == &set; });
    const int64_t index = found == sets.end() ? -1 : found - sets.begin();
    const ExerciseBehavior behavior = baseExercise().getBehavior(index);
    set.intensityValue = behavior.intensity;
    set.intensityMetric = behavior.intensityMetric;
}

// ---- Feedback, persistence and the recommendation engine ----------------------------------------------

std::optional<ExerciseStatus> BaseExercisePlayer::cachedStatus() const
{
    IPlayerStatusSource *statuses = services().statuses;
    return statuses ? statuses->getExerciseStatusForExerciseLocal(baseExercise()) : std::nullopt;
}

void BaseExercisePlayer::publishFeedback(int feedback)
{
    if (feedback == setFeedback)
        return;
    setFeedback = feedback;
    try {
        updatePlayerState();
    } catch (const std::exception &) {
        // Publishing is best effort: the stored hint is what counts.
    }
}

void BaseExercisePlayer::calculateFeedback()
{
    BaseExerciseWorkout &exercise = baseExercise();
    if (exercise.progressions && !exercise.progressions->empty())
        calculateProgressionFeedback();
    else if (exercise.isWeighted == true)
        calculateWeightFeedback();
}

void BaseExercisePlayer::calculateWeightFeedback()
{
    const ExerciseBehavior behavior = baseExercise().getBehavior();
    if (!behavior.minRepRange || behavior.maxRepRange.value_or(0) == 0)
        return;
    const double low = static_cast<double>(*behavior.minRepRange - behavior.maxIntensity.value_or(0));
    const double high = static_cast<double>(*behavior.maxRepRange);
    const auto &sets = baseExercise().sets;
    const auto last = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet &set) { return set.reps.has_value(); });
    if (last == sets.rend())
        return;
    publishFeedback(*last->reps < low ? -1 : *last->reps > high ? 1 : 0);
}

void BaseExercisePlayer::calculateProgressionFeedback()
{
    BaseExerciseWorkout &exercise = baseExercise();
    const ExerciseBehavior behavior = exercise.getBehavior();
    if (!behavior.minRepRange || behavior.maxRepRange.value_or(0) == 0)
        return;
    const Progression *progression = exercise.getSelectedProgression();
    if (!progression)
        return;
    const int64_t low = *behavior.minRepRange - behavior.maxIntensity.value_or(0);
    const int64_t high = *behavior.maxRepRange;
    auto &sets = exercise.sets;
    const bool anyCompleted = std::any_of(sets.begin(), sets.end(), [](ExerciseSet &set) { return set.isCompleted(); });
    if (!anyCompleted) {
        // Before the first set the hint judges what was done last time.
        const std::optional<ExerciseStatus> status = cachedStatus();
        if (!status || !status->previousSets)
            return;
        publishFeedback(static_cast<int>(calculateProgressionRecommendation(
            exercise, *status->previousSets, progression, high, low - 1, behavior.numberOfSetsForProgress.value_or(2),
            behavior.numberOfSetsForRegress.value_or(2))));
        return;
    }
    const auto last = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet &set) { return set.reps.has_value(); });
    if (last == sets.rend()) {
        publishFeedback(0);
        return;
    }
    publishFeedback(
        static_cast<int>(calculateProgressionRecommendation(exercise, {*last}, progression, high + 1, low, 1, 1)));
}

void BaseExercisePlayer::handleProgressing()
{
    // The recommendation is worked out for automatic schemes but nothing acts on it yet.
    BaseExerciseWorkout &exercise = baseExercise();
    const ExerciseBehavior behavior = exercise.getBehavior();
    const Progression *progression = exercise.getSelectedProgression();
    if (exercise.progressionScheme == "auto" && progression && behavior.minRepRange && behavior.maxRepRange) {
        calculateProgressionRecommendation(exercise, exercise.sets, progression, *behavior.maxRepRange,
                                           *behavior.minRepRange, behavior.numberOfSetsForProgress.value_or(1),
                                           behavior.numberOfSetsForRegress.value_or(1));
    }
    updatePlayerState();
}

void BaseExercisePlayer::persistUnfinishedWorkoutDispatch()
{
    log().info("PERSISTING UNFINISHED WORKOUT");
    try {
        services().persistUnfinishedWorkout();
    } catch (const std::exception &e) {
        log().severe(std::string("persistUnfinishedWorkoutDispatch\n") + e.what());
    }
}

QFuture<void> BaseExercisePlayer::initProgressiveOverloadAssistant()
{
    const auto &behavior = preset().behavior;
    if (behavior && behavior->enableProgressiveOverload == false)
        return QtFuture::makeReadyFuture();
    const std::optional<std::string> creator = workoutPlayer().workout.creatorUid;
    QPointer<BaseExercisePlayer> guard(this);
    const auto make = [guard, creator](std::optional<ExerciseStatus> status) {
        if (!guard)
            return;
        try {
            const std::optional<User> user = guard->services().athlete(creator);
            std::optional<int64_t> experience = user ? user->experienceLevel : std::nullopt;
            if (!experience && user && user->questionnaire && user->questionnaire->is_object()) {
                const Json &answers = *user->questionnaire;
                const auto outer = answers.find("experience");
                if (outer != answers.end() && outer->is_object()) {
                    const auto inner = outer->find("experienceAssessment");
                    if (inner != outer->end() && inner->is_number_integer())
                        experience = inner->get<int64_t>();
                }
            }
            static const char *const levels[] = {"beginner", "intermediate", "advanced", "elite"};
            const std::string level = experience && *experience >= 0 && *experience <= 3
                ? levels[static_cast<size_t>(*experience)]
                : "beginner";
            const double bodyweight = user && user->weight ? static_cast<double>(*user->weight) : 80.0;
            const bool isFemale = user && user->gender && *user->gender != 0;
            guard->overloadAssistant = std::make_unique<ProgressiveOverloadAssistant>(
                guard->baseExercise(), std::move(status), isFemale, level, bodyweight);
            guard->updatePlayerState();
        } catch (const std::exception &e) {
            guard->overloadAssistant.reset();
            log().severe(std::string("error initProgressiveOverloadAssistant\n") + e.what());
        }
    };
    IPlayerStatusSource *statuses = services().statuses;
    std::optional<ExerciseStatus> cached = cachedStatus();
    if (cached || !statuses) {
        make(std::move(cached));
        return QtFuture::makeReadyFuture();
    }
    return statuses->getExerciseStatusForExercise(baseExercise(), creator)
        .then(QtFuture::Launch::Sync, [make](QFuture<std::optional<ExerciseStatus>> fetched) {
            std::optional<ExerciseStatus> status;
            try {
                status = fetched.result();
            } catch (const std::exception &e) {
                log().severe(std::string("error initProgressiveOverloadAssistant\n") + e.what());
            }
            make(std::move(status));
        });
}

std::optional<ValuePtr<ExerciseWorkout>> BaseExercisePlayer::getPreviousExercise()
{
    const std::optional<ExerciseStatus> status = cachedStatus();
    if (!status || !status->previousSets || status->previousSets->empty())
        return std::nullopt;
    ValuePtr<ExerciseWorkout> copy = exerciseFromJsonWorkout(exerciseToJsonWorkout(baseExercise()));
    auto *base = copy.as<BaseExerciseWorkout>();
    if (!base)
        return std::nullopt;
    base->sets = *status->previousSets;
    return copy;
}

std::optional<std::vector<ExerciseSet>> BaseExercisePlayer::previousSets() const
{
    std::optional<ExerciseStatus> status = cachedStatus();
    return status ? std::move(status->previousSets) : std::nullopt;
}

bool BaseExercisePlayer::hasRepInput() const
{
    BaseExerciseWorkout &exercise = baseExercise();
    if (exercise.disableRepInput == true)
        return false;
    return settings().showRepInput() || (exercise.isWeightedExercise() && settings().showWeightInput());
}

void BaseExercisePlayer::addSet()
{
    baseExercise().addSet();
    updatePlayerState(false);
}

void BaseExercisePlayer::removeSet(int64_t setIndex)
{
    auto &sets = baseExercise().sets;
    if (setIndex < 0 || setIndex >= static_cast<int64_t>(sets.size()))
        return;
    sets.erase(sets.begin() + setIndex);
    if (currentSetIndex() >= numberOfSets())
        baseExercise().setCurrentSet(numberOfSets() - 1);
    updatePlayerState(false);
}

// ---- Swapping ----------------------------------------------------------------------------------------

QFuture<void> BaseExercisePlayer::swapExercise(BaseExerciseRoutine routine, std::optional<ExercisePreset> preset)
{
    WorkoutPlayer &workout = workoutPlayer();
    BaseExerciseWorkout &running = baseExercise();
    if (!preset)
        return replaceExercise(std::move(routine));
    IExerciseSwapSources *sources = services().swapSources;
    if (!sources)
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(std::runtime_error("No presets to swap the exercise with")));

    const ExerciseBehavior behavior = running.getBehavior();
    const std::string repRange = behavior.repRange.value_or("-");
    // Both sides of a one-sided set count.
    const auto performedSets = static_cast<int64_t>(running.sets.size());
    const std::string scheduleId = workout.workout.programId.value_or("ACADEMY_SCHEDULE_BUILDER_ID");
    const std::optional<std::string> mainAbility = running.mainAbility;
    const std::optional<int64_t> runningRest =
        running.exerciseTimings ? running.exerciseTimings->rest : std::optional<int64_t>();
    QPointer<BaseExercisePlayer> guard(this);
    const ExercisePreset chosen = *preset;
    return sources->applyPreset(routine, chosen)
        .then(QtFuture::Launch::Sync,
              [guard, chosen, repRange, behavior, performedSets, scheduleId, mainAbility](BaseExerciseRoutine applied) {
                  applied.id = chosen.id + repRange;
                  applied.exerciseStatusId = chosen.exerciseStatusId.value_or("") + "-" + repRange
                      + behavior.repRangeMetric.value_or("");
                  applied.sets = performedSets;
                  if (!guard)
                      return QtFuture::makeReadyFuture(std::make_pair(applied, std::optional<ExercisePrescription>()));
                  WorkoutPlayer &workout = guard->workoutPlayer();
                  return guard->services()
                      .swapSources
                      ->prescriptionForPreset(scheduleId, mainAbility, workout.workout.phaseId, chosen.id,
                                              workout.workout.routineId)
                      .then(QtFuture::Launch::Sync, [applied](std::optional<ExercisePrescription> prescription) {
                          return std::make_pair(applied, prescription);
                      });
              })
        .unwrap()
        .then(QtFuture::Launch::Sync,
              [guard, chosen, behavior, runningRest](std::pair<BaseExerciseRoutine, std::optional<ExercisePrescription>> found) {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  auto &[applied, prescription] = found;
                  std::optional<int64_t> rest = runningRest;
                  applied.behavior = behavior;
                  if (prescription) {
                      const auto &picked = chosen.isStatic == true ? prescription->staticBehavior
                                                                   : prescription->dynamicBehavior;
                      if (picked || prescription->behavior)
                          applied.behavior = picked ? *picked : *prescription->behavior;
                      if (prescription->rest)
                          rest = prescription->rest;
                  }
                  ExerciseTimings timings;
                  if (chosen.exerciseTimings) {
                      timings.holdDown = chosen.exerciseTimings->holdDown;
                      timings.positives = chosen.exerciseTimings->positives;
                      timings.hold = chosen.exerciseTimings->hold;
                      timings.negatives = chosen.exerciseTimings->negatives;
                  }
                  timings.rest = rest;
                  applied.exerciseTimings = timings;
                  return guard->replaceExercise(std::move(applied));
              })
        .unwrap();
}

QFuture<void> BaseExercisePlayer::replaceExercise(BaseExerciseRoutine planned)
{
    WorkoutPlayer &workout = workoutPlayer();
    BaseExerciseWorkout &running = baseExercise();
    const std::string runningId = running.id;
    // Where the exercise stands: in a superset of the workout, else among the workout's exercises.
    ValuePtr<ExerciseWorkout> *slot = nullptr;
    for (auto &entry : workout.workout.exercises()) {
        if (auto *superset = entry.as<SupersetExerciseWorkout>()) {
            for (auto &member : superset->exercises) {
                if (member->id == runningId && !slot)
                    slot = &member;
            }
        }
    }
    if (!slot) {
        for (auto &entry : workout.workout.exercises()) {
            if (entry->id == runningId && !slot)
                slot = &entry;
        }
    }
    if (!slot)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("Exercise not found in Routine")));

    if (running.alternativeExercises) {
        planned.alternativeExercises.emplace();
        for (const auto &alternative : *running.alternativeExercises) {
            if (const std::optional<Json> written = exerciseToJson(alternative.get())) {
                if (ValuePtr<ExerciseRoutine> read = exerciseFromJson(*written))
                    planned.alternativeExercises->push_back(std::move(read));
            }
        }
    }
    BaseExerciseWorkout fresh = BaseExerciseWorkout::fromExerciseRoutine(planned, workout.workout);
    // The recommendation engine points at the exercise that goes.
    overloadAssistant.reset();
    *slot = ValuePtr<ExerciseWorkout>(std::move(fresh));
    setExercise(**slot);
    QPointer<BaseExercisePlayer> guard(this);
    return initProgressiveOverloadAssistant().then(QtFuture::Launch::Sync, [guard]() {
        if (guard)
            guard->workoutPlayer().updateWorkoutPlayerSubject();
    });
}

// ---- Getters -----------------------------------------------------------------------------------------

int64_t BaseExercisePlayer::currentSetIndex() const
{
    return baseExercise().currentSet();
}

int64_t BaseExercisePlayer::numberOfSets() const
{
    return static_cast<int64_t>(baseExercise().sets.size());
}

bool BaseExercisePlayer::isLastSet() const
{
    return currentSetIndex() + 1 == numberOfSets();
}

std::optional<int64_t> BaseExercisePlayer::firstOpenSetFrom(int64_t index)
{
    auto &sets = baseExercise().sets;
    for (int64_t at = std::max<int64_t>(index, 0); at < static_cast<int64_t>(sets.size()); ++at)
        if (!sets[static_cast<size_t>(at)].isCompleted())
            return at;
    return std::nullopt;
}

int64_t BaseExercisePlayer::nextRest() const
{
    BaseExerciseWorkout &exercise = baseExercise();
    if (exercise.getBehavior().isEmom == true)
        return 0;
    if (isLastSet()) {
        const auto last = exercise.getLastRest();
        if (last && *last != 0)
            return *last;
    }
    return exercise.getRest(currentSetIndex()).value_or(0);
}

bool BaseExercisePlayer::hasNextSet()
{
    const auto &sets = baseExercise().sets;
    const auto played = std::count_if(sets.begin(), sets.end(), [](const ExerciseSet &s) { return s.skip != true; });
    if (currentSetIndex() < played - 1)
        return true;
    return m_supersetExercisePlayer && m_supersetExercisePlayer->asPlayer().hasNextSet();
}

bool BaseExercisePlayer::hasPrevSet()
{
    if (std::min(currentSetIndex(), numberOfSets()) > 0)
        return true;
    return m_supersetExercisePlayer && m_supersetExercisePlayer->asPlayer().hasPrevSet();
}

std::optional<int64_t> BaseExercisePlayer::getCurrentGoal() const
{
    const auto &sets = baseExercise().sets;
    const int64_t index = currentSetIndex();
    if (index < static_cast<int64_t>(sets.size()) && sets[static_cast<size_t>(index)].goal)
        return static_cast<int64_t>(*sets[static_cast<size_t>(index)].goal);
    return baseExercise().getBehavior(index).goal;
}

bool BaseExercisePlayer::isEmomActive() const
{
    return baseExercise().getBehavior().isEmom == true;
}

int64_t BaseExercisePlayer::emomDuration() const
{
    return baseExercise().getBehavior().emomDuration.value_or(60);
}

bool BaseExercisePlayer::hasNoExerciseTiming() const
{
    const auto &timings = preset().exerciseTimings;
    if (!timings)
        return true;
    return timings->holdDown.value_or(0) == 0 && timings->hold.value_or(0) == 0
        && timings->positives.value_or(0) == 0 && timings->negatives.value_or(0) == 0;
}

bool BaseExercisePlayer::isInWarmupSuperset() const
{
    return m_supersetExercisePlayer && m_supersetExercisePlayer->isWarmup();
}

BaseExercisePlayer *BaseExercisePlayer::nextSetPlayer()
{
    WorkoutPlayer &workout = workoutPlayer();
    const auto reduce = [](ExercisePlayer *player) { return player ? player->getCurrentBaseExercise() : nullptr; };
    if (m_supersetExercisePlayer)
        return reduce(m_supersetExercisePlayer->asPlayer().getNextSetPlayer());
    const auto &players = workout.exercisePlayers();
    const auto current = workout.workout.currentExercise;
    if (!workout.isCircuit()) {
        if (hasNextSet())
            return this;
        if (workout.hasNextExercise() && current)
            return reduce(players[static_cast<size_t>(*current + 1)].get());
        return nullptr;
    }
    if (workout.workout.currentRound.value_or(0) >= workout.workout.rounds.value_or(1) - 1 && !workout.hasNextExercise())
        return nullptr;
    if (!current || players.empty())
        return nullptr;
    return reduce(players[static_cast<size_t>((*current + 1) % static_cast<int64_t>(players.size()))].get());
}

ExercisePlayer *BaseExercisePlayer::getNextSetPlayer()
{
    WorkoutPlayer &workout = workoutPlayer();
    const auto &players = workout.exercisePlayers();
    const int64_t current = workout.workout.currentExercise.value_or(0);
    if (!workout.isCircuit()) {
        if (hasNextSet())
            return m_supersetExercisePlayer ? m_supersetExercisePlayer->asPlayer().getNextSetPlayer() : this;
        return workout.hasNextExercise() ? players[static_cast<size_t>(current + 1)].get() : nullptr;
    }
    if (workout.workout.currentRound.value_or(0) >= workout.workout.rounds.value_or(1) - 1 && !workout.hasNextExercise())
        return nullptr;
    if (m_supersetExercisePlayer)
        return m_supersetExercisePlayer->asPlayer().getNextSetPlayer();
    if (players.empty())
        return nullptr;
    return players[static_cast<size_t>((current + 1) % static_cast<int64_t>(players.size()))].get();
}

int BaseExercisePlayer::pageIndex()
{
    return workoutPlayer().pageOfBasePlayer(*this);
}

} // namespace movara
