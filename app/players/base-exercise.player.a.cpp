#include "players/base-exercise.player.a.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"
#include "utils/logging.h"
#include "utils/progressive-overload-assistant.h"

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
    if (hasNextSet()) {
        baseExercise().setCurrentSet(currentSetIndex() + 1);
        if (m_supersetExercisePlayer)
            m_supersetExercisePlayer->nextSupersetSet();
        else
            start();
        updatePlayerState();
        return;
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
