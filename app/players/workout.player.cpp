#include "players/workout.player.h"

#include "api/firestore/_base.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/exercise.player.a.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"
#include "utils/logging.h"
#include "utils/progressive-overload-assistant.h"

#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <typeinfo>

namespace movara {

namespace {

/// Moves one element as a drag list does: newIndex counts positions as if the moved one were still there.
template <typename T> void moveItem(std::vector<T> &items, int oldIndex, int newIndex)
{
    const int insertAt = oldIndex < newIndex ? newIndex - 1 : newIndex;
    T moved = std::move(items[static_cast<size_t>(oldIndex)]);
    items.erase(items.begin() + oldIndex);
    items.insert(items.begin() + insertAt, std::move(moved));
}

/// One round step on the set indexes of an exercise, recursively through its groups.
void stepRound(ExerciseWorkout &exercise, bool forward)
{
    if (auto *superset = dynamic_cast<SupersetExerciseWorkout *>(&exercise)) {
        superset->currentPlayerIndex = forward ? 0 : static_cast<int64_t>(superset->exercises.size()) - 1;
        for (auto &member : superset->exercises)
            stepRound(*member, forward);
    } else if (auto *alternatives = dynamic_cast<AlternativesExerciseWorkout *>(&exercise)) {
        const int64_t selected = alternatives->selectedExercise.value_or(0);
        if (selected >= 0 && selected < static_cast<int64_t>(alternatives->exercises.size()))
            stepRound(*alternatives->exercises[static_cast<size_t>(selected)], forward);
    } else if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&exercise)) {
        base->setCurrentSet(base->currentSet() + (forward ? 1 : -1));
    }
}

} // namespace

WorkoutPlayer::WorkoutPlayer(Workout performed, const PlayerServices &services, QObject *parent)
    : QObject(parent), workout(std::move(performed)), m_services(services)
{
    connect(&m_services.settings, &AppSettings::showAllSetsChanged, this, [this]() {
        if (ExercisePlayer *player = currentExercisePlayer())
            player->updatePlayerState();
    });
    connect(&m_services.settings, &AppSettings::playerSettingsChanged, this, &WorkoutPlayer::updateWorkoutPlayerSubject);
    if (firestore::isTestHarness())
        return;
    initPlayers();
    enterSetNotEnded();
    if (ExercisePlayer *player = currentExercisePlayer())
        player->start();
    updateWorkoutPlayerSubject();
}

WorkoutPlayer::~WorkoutPlayer() = default;

// ---- Structure ---------------------------------------------------------------------------------------

std::unique_ptr<ExercisePlayer> WorkoutPlayer::buildPlayer(ExerciseWorkout &exercise)
{
    // The exact kind decides: the EMOM and challenge kinds derive from the base exercise but are not played
    // at the top level.
    if (typeid(exercise) == typeid(BaseExerciseWorkout))
        return std::make_unique<BaseExercisePlayer>(static_cast<BaseExerciseWorkout &>(exercise), *this);
    if (typeid(exercise) == typeid(SupersetExerciseWorkout))
        return std::make_unique<SupersetExercisePlayer>(static_cast<SupersetExerciseWorkout &>(exercise), *this);
    if (typeid(exercise) == typeid(AlternativesExerciseWorkout))
        return std::make_unique<AlternativesExercisePlayer>(static_cast<AlternativesExerciseWorkout &>(exercise),
                                                            *this);
    throw std::invalid_argument("Player not implemented for this workout exercise");
}

void WorkoutPlayer::initPlayers()
{
    std::vector<std::unique_ptr<ExercisePlayer>> players;
    for (auto &exercise : workout.exercises())
        players.push_back(buildPlayer(*exercise));
    m_exercisePlayers = std::move(players);
}

ExercisePlayer *WorkoutPlayer::currentExercisePlayer() const
{
    const auto index = workout.currentExercise;
    if (!index || *index < 0 || *index >= static_cast<int64_t>(m_exercisePlayers.size()))
        return nullptr;
    return m_exercisePlayers[static_cast<size_t>(*index)].get();
}

BaseExercisePlayer *WorkoutPlayer::currentBasePlayer() const
{
    ExercisePlayer *player = currentExercisePlayer();
    return player ? player->getCurrentBaseExercise() : nullptr;
}

bool WorkoutPlayer::hasNextExercise() const
{
    return workout.currentExercise.value_or(0) < static_cast<int64_t>(m_exercisePlayers.size()) - 1;
}

bool WorkoutPlayer::hasNextSet() const
{
    ExercisePlayer *player = currentExercisePlayer();
    return player && player->hasNextSet();
}

bool WorkoutPlayer::isCircuit() const
{
    return workout.workoutType == WorkoutType::CIRCUIT;
}

std::vector<ExercisePlayer *> WorkoutPlayer::playersPageExpanded() const
{
    std::vector<ExercisePlayer *> pages;
    for (const auto &player : m_exercisePlayers)
        player->appendPages(pages);
    return pages;
}

int WorkoutPlayer::pageOf(const ExercisePlayer *player) const
{
    const auto pages = playersPageExpanded();
    const auto found = std::find(pages.begin(), pages.end(), player);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

int WorkoutPlayer::pageOfBasePlayer(BaseExercisePlayer &player) const
{
    ISupersetParent *superset = player.supersetExercisePlayer();
    if (superset && superset->isWarmup())
        return pageOf(&superset->asPlayer());
    return pageOf(&player);
}

int WorkoutPlayer::currentPage() const
{
    BaseExercisePlayer *player = currentBasePlayer();
    return player ? pageOfBasePlayer(*player) : -1;
}

std::string WorkoutPlayer::timerMMSS() const
{
    const int64_t seconds = m_services.timer.remainingMillis().value_or(0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// ---- Play control ------------------------------------------------------------------------------------

void WorkoutPlayer::start(std::optional<bool> isPlaying)
{
    m_resetPlayGetReady = true;
    if (ExercisePlayer *player = currentExercisePlayer())
        player->start(isPlaying);
}

void WorkoutPlayer::playPause()
{
    m_wasStarted = true;
    if (m_isPlaying) {
        m_isPlaying = false;
        pauseCurrentPlayer();
    } else {
        m_isPlaying = true;
        if (BaseExercisePlayer *player = currentBasePlayer()) {
            try {
                player->play();
            } catch (const std::exception &e) {
                log().severe(std::string("playPause: ") + e.what());
            }
        }
    }
    if (m_isPlaying)
        jumpToCurrentExercise();
    updateWorkoutPlayerSubject();
}

void WorkoutPlayer::pause()
{
    m_isPlaying = false;
    pauseCurrentPlayer();
    updateWorkoutPlayerSubject();
}

void WorkoutPlayer::stop()
{
    if (ExercisePlayer *player = currentExercisePlayer()) {
        player->stop();
        player->updatePlayerState();
    }
}

// ---- Pages -------------------------------------------------------------------------------------------

void WorkoutPlayer::setScrollController(IPlayerPageController *controller)
{
    log().info(std::string("setScrollController ") + (controller ? "false" : "true"));
    m_scrollController = controller;
}

void WorkoutPlayer::jumpToCurrentExercise()
{
    try {
        if (!m_scrollController) {
            log().severe("No pageController found");
            return;
        }
        log().info("jumpToCurrentExercise");
        BaseExercisePlayer *player = currentBasePlayer();
        if (!currentExercisePlayer() || !player) {
            log().severe("No currentExercisePlayer found");
            return;
        }
        int target = pageOfBasePlayer(*player);
        if (target < 0)
            throw std::runtime_error("ERROR: Can't find current player in playersPageExpanded");

        // Where the set page has nothing to enter during the rest, the pages move on to the next set's.
        BaseExerciseWorkout &exercise = player->baseExercise();
        const ExerciseBehavior behavior = exercise.getBehavior();
        const bool moveAhead = exercise.disableRepInput == true
            || (behavior.useSecondsGoal == true && behavior.goal.value_or(0) > 10) || isLandscapeMode
            || exercise.isTavikCompatible();
        BaseExercisePlayer *next = player->nextSetPlayer();
        if (moveAhead && player->playerState().isResting() && next) {
            const int nextPage = pageOf(next);
            if (nextPage >= 0)
                target = nextPage;
        }
        log().info("Animate to page " + std::to_string(target) + " " + (next ? next->exercise().name : "null"));
        m_scrollController->animateToPage(target, 200);
    } catch (const std::exception &e) {
        log().severe(std::string("Error jumping to current exercise\n") + e.what());
    }
}

// ---- Editing the running workout ---------------------------------------------------------------------

void WorkoutPlayer::removeExercise(int index)
{
    if (index < 0 || index >= static_cast<int>(m_exercisePlayers.size()))
        throw std::out_of_range("removeExercise: no player at " + std::to_string(index));
    ExercisePlayer &player = *m_exercisePlayers[static_cast<size_t>(index)];
    auto &exercises = workout.exercises();
    const auto found = std::find_if(exercises.begin(), exercises.end(),
                                    [&player](const auto &exercise) { return exercise.get() == &player.exercise(); });
    if (found == exercises.end())
        throw std::runtime_error("ERROR: Can't find exercise in workout");

    player.dispose();
    // The player goes first: it points at the exercise.
    m_exercisePlayers.erase(m_exercisePlayers.begin() + index);
    exercises.erase(found);

    const int64_t current = workout.currentExercise.value_or(0);
    if (index <= current && current > 0)
        workout.currentExercise = current - 1;
    start(m_isPlaying);
    updateWorkoutPlayerSubject();
}

void WorkoutPlayer::reorderExercise(int oldIndex, int newIndex)
{
    auto &exercises = workout.exercises();
    const int count = static_cast<int>(exercises.size());
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex > count
        || m_exercisePlayers.size() != exercises.size())
        throw std::out_of_range("reorderExercise: no exercise to move from " + std::to_string(oldIndex) + " to "
                                + std::to_string(newIndex));
    // With no current exercise to follow, the index stays as it is.
    ExercisePlayer *current = currentExercisePlayer();
    const std::optional<std::string> currentId =
        current ? std::optional<std::string>(current->exercise().id) : std::nullopt;

    moveItem(exercises, oldIndex, newIndex);
    moveItem(m_exercisePlayers, oldIndex, newIndex);

    if (currentId) {
        const auto found = std::find_if(exercises.begin(), exercises.end(),
                                        [&currentId](const auto &exercise) { return exercise->id == *currentId; });
        if (found != exercises.end())
            workout.currentExercise = found - exercises.begin();
    }
    updateWorkoutPlayerSubject();
}

void WorkoutPlayer::syncAutoFillAcrossWorkout()
{
    const bool fill = m_services.settings.autoFillRecommendations() && m_services.settings.showProgressionRecommendation();
    for (ExercisePlayer *page : playersPageExpanded()) {
        auto *player = dynamic_cast<BaseExercisePlayer *>(page);
        if (!player)
            continue;
        if (player->overloadAssistant) {
            if (fill)
                player->overloadAssistant->autoFillRecommendations();
            else
                player->overloadAssistant->clearAutoFilledValues();
        }
        player->updatePlayerState(true);
    }
}

// ---- Navigation --------------------------------------------------------------------------------------

void WorkoutPlayer::pauseCurrentPlayer()
{
    if (ExercisePlayer *player = currentExercisePlayer())
        player->pause();
}

void WorkoutPlayer::startCurrentPlayer()
{
    if (ExercisePlayer *player = currentExercisePlayer())
        player->start();
}

void WorkoutPlayer::restOrStartCurrentPlayer()
{
    ExercisePlayer *player = currentExercisePlayer();
    if (!player)
        return;
    BaseExercisePlayer *base = player->getCurrentBaseExercise();
    if (base && base->nextRest() != 0)
        player->rest();
    else
        player->start();
}

void WorkoutPlayer::enterCurrentPlayer(bool restWhenDue)
{
    ExercisePlayer *player = currentExercisePlayer();
    if (!player)
        return;
    player->playerState().setPlaying(m_isPlaying);
    if (restWhenDue)
        restOrStartCurrentPlayer();
    else
        startCurrentPlayer();
}

void WorkoutPlayer::goToSet(ExercisePlayer &target, std::optional<int64_t> setIndex, bool autoPlay)
{
    pauseCurrentPlayer();
    int64_t found = -1;
    std::optional<int64_t> memberIndex;
    for (size_t i = 0; i < m_exercisePlayers.size(); ++i) {
        std::optional<int64_t> member;
        if (m_exercisePlayers[i]->holdsTarget(target, member)) {
            found = static_cast<int64_t>(i);
            memberIndex = member;
            break;
        }
    }
    workout.currentExercise = found;
    if (found < 0) {
        updateWorkoutPlayerSubject();
        return;
    }
    ExercisePlayer &current = *m_exercisePlayers[static_cast<size_t>(found)];
    if (memberIndex)
        current.selectMember(*memberIndex);
    if (setIndex) {
        if (BaseExercisePlayer *base = current.getCurrentBaseExercise())
            base->baseExercise().setCurrentSet(*setIndex);
    }
    if (m_isPlaying || autoPlay) {
        if (BaseExercisePlayer *base = current.getCurrentBaseExercise()) {
            try {
                base->play();
            } catch (const std::exception &e) {
                log().severe(std::string("goToSet: ") + e.what());
            }
        }
    } else {
        pauseCurrentPlayer();
    }
    if (autoPlay && !m_isPlaying)
        playPause();
    start(m_isPlaying);
    updateWorkoutPlayerSubject();
}

void WorkoutPlayer::nextSet()
{
    m_resetPlayGetReady = true;
    if (ExercisePlayer *player = currentExercisePlayer())
        player->nextSet(true);
    if (ExercisePlayer *player = currentExercisePlayer())
        player->updatePlayerState();
    jumpToCurrentExercise();
}

void WorkoutPlayer::prevSet()
{
    m_resetPlayGetReady = true;
    if (ExercisePlayer *player = currentExercisePlayer())
        player->previousSet();
    if (ExercisePlayer *player = currentExercisePlayer())
        player->updatePlayerState();
    jumpToCurrentExercise();
}

void WorkoutPlayer::nextExercise(bool resetPlayGetReady)
{
    m_resetPlayGetReady = resetPlayGetReady;
    if (isCircuit())
        nextCircuitExercise();
    else
        nextSetsNRepsExercise();
    updateWorkoutPlayerSubject();
    jumpToCurrentExercise();
}

void WorkoutPlayer::prevExercise()
{
    m_resetPlayGetReady = false;
    if (isCircuit())
        prevCircuitExercise();
    else
        prevSetsRepsExercise();
    updateWorkoutPlayerSubject();
    jumpToCurrentExercise();
}

void WorkoutPlayer::nextSetsNRepsExercise()
{
    if (!hasNextExercise())
        return;
    pauseCurrentPlayer();
    workout.currentExercise = workout.currentExercise.value_or(0) + 1;
    if (!isCircuit() && !enterOpenSet())
        return;
    enterCurrentPlayer(false);
}

void WorkoutPlayer::enterSetNotEnded()
{
    // A workout stored in the rest after a set holds the set just ended as its current one: it goes on at the
    // next set not ended, of that exercise or of the next ones, so that the next lift (or tick) is not taken
    // by a set already done. A circuit's set index is its round, and a superset steps its members itself.
    if (isCircuit())
        return;
    while (auto *base = dynamic_cast<BaseExercisePlayer *>(currentExercisePlayer())) {
        const auto &sets = base->baseExercise().sets;
        const auto count = static_cast<int64_t>(sets.size());
        int64_t next = std::max<int64_t>(base->currentSetIndex(), 0);
        while (next < count && sets[static_cast<size_t>(next)].timestamp)
            ++next;
        if (next < count) {
            if (next != base->currentSetIndex())
                base->baseExercise().setCurrentSet(next);
            return;
        }
        if (count == 0 || !hasNextExercise())
            return;
        workout.currentExercise = workout.currentExercise.value_or(0) + 1;
    }
}

bool WorkoutPlayer::enterOpenSet()
{
    // Sets that the athlete entered out of turn (while the warm-up still ran, say) are done: the exercise
    // is entered at its first set not done, and one whose every set is done rests after its last and moves on.
    // A circuit's set index is its round, and a superset steps its members itself.
    ExercisePlayer *player = currentExercisePlayer();
    auto *base = dynamic_cast<BaseExercisePlayer *>(player);
    if (!base || base->numberOfSets() == 0)
        return true;
    if (const auto open = base->firstOpenSetFrom(base->currentSetIndex())) {
        base->baseExercise().setCurrentSet(*open);
        return true;
    }
    base->baseExercise().setCurrentSet(base->numberOfSets() - 1);
    base->playerState().setPlaying(m_isPlaying);
    base->rest();
    return false;
}

void WorkoutPlayer::nextCircuitExercise()
{
    if (hasNextExercise()) {
        nextSetsNRepsExercise();
        return;
    }
    const int64_t round = workout.currentRound.value_or(0);
    if (!isCircuit() || round >= workout.rounds.value_or(1) - 1)
        return;
    nextRoundIncrementCurrentSet();
    pauseCurrentPlayer();
    workout.currentRound = round + 1;
    workout.currentExercise = 0;
    enterCurrentPlayer(false);
}

void WorkoutPlayer::prevSetsRepsExercise()
{
    if (workout.currentExercise.value_or(0) <= 0)
        return;
    pauseCurrentPlayer();
    workout.currentExercise = *workout.currentExercise - 1;
    enterCurrentPlayer(true);
}

void WorkoutPlayer::prevCircuitExercise()
{
    if (workout.currentExercise.value_or(0) > 0) {
        prevSetsRepsExercise();
        return;
    }
    const int64_t round = workout.currentRound.value_or(0);
    if (!isCircuit() || round <= 0)
        return;
    prevRoundDecrementCurrentSet();
    pauseCurrentPlayer();
    workout.currentRound = round - 1;
    workout.currentExercise = static_cast<int64_t>(workout.exercises().size()) - 1;
    enterCurrentPlayer(true);
}

void WorkoutPlayer::nextRoundIncrementCurrentSet()
{
    for (auto &exercise : workout.exercises())
        stepRound(*exercise, true);
}

void WorkoutPlayer::prevRoundDecrementCurrentSet()
{
    for (auto &exercise : workout.exercises())
        stepRound(*exercise, false);
}

// ---- Announcing and ending ---------------------------------------------------------------------------

void WorkoutPlayer::updateWorkoutPlayerSubject()
{
    if (!m_closed)
        emit workoutPlayerChanged();
}

QFuture<void> WorkoutPlayer::dispose()
{
    if (firestore::isTestHarness())
        return QtFuture::makeReadyFuture();
    if (ExercisePlayer *player = currentExercisePlayer())
        player->dispose();
    m_closed = true;
    QPointer<WorkoutPlayer> guard(this);
    return m_services.recorder.dispose().then(QtFuture::Launch::Sync, [guard](QFuture<void> released) {
        try {
            released.waitForFinished();
        } catch (const std::exception &e) {
            log().severe(std::string("Error disposing of the camera player\n") + e.what());
        }
        if (!guard)
            return;
        for (const auto &player : guard->m_exercisePlayers)
            player->dispose();
    });
}

} // namespace movara
