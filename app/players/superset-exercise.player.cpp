#include "players/superset-exercise.player.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/emom-exercise.player.h"
#include "players/workout.player.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace movara {

SupersetExercisePlayer::SupersetExercisePlayer(SupersetExerciseWorkout &exercise, WorkoutPlayer &workoutPlayer,
                                               PlayerState *playerState)
    : ExercisePlayer(exercise, workoutPlayer, playerState)
{
    initPlayers();
}

SupersetExercisePlayer::~SupersetExercisePlayer() = default;

SupersetExerciseWorkout &SupersetExercisePlayer::supersetExercise() const
{
    return static_cast<SupersetExerciseWorkout &>(exercise());
}

void SupersetExercisePlayer::initPlayers()
{
    std::vector<std::unique_ptr<ExercisePlayer>> players;
    for (auto &member : supersetExercise().exercises) {
        ExerciseWorkout &kind = *member;
        // The exact kind decides: an EMOM member gets the EMOM player, the challenges play as base exercises.
        if (typeid(kind) == typeid(EmomExerciseWorkout))
            players.push_back(std::make_unique<EmomExercisePlayer>(static_cast<EmomExerciseWorkout &>(kind),
                                                                   workoutPlayer(), &playerState(), this));
        else if (typeid(kind) == typeid(AlternativesExerciseWorkout))
            players.push_back(std::make_unique<AlternativesExercisePlayer>(
                static_cast<AlternativesExerciseWorkout &>(kind), workoutPlayer(), this, &playerState()));
        else if (typeid(kind) == typeid(BaseExerciseWorkout) || typeid(kind) == typeid(TimeChallengeExerciseWorkout)
                 || typeid(kind) == typeid(RepChallengeExerciseWorkout))
            players.push_back(std::make_unique<BaseExercisePlayer>(static_cast<BaseExerciseWorkout &>(kind),
                                                                   workoutPlayer(), &playerState(), this));
        else
            throw std::invalid_argument("Unknown exercise type");
    }
    m_players = std::move(players);
}

int64_t SupersetExercisePlayer::memberCount() const
{
    return static_cast<int64_t>(m_players.size());
}

ExercisePlayer *SupersetExercisePlayer::memberInPlay() const
{
    const int64_t index = supersetExercise().currentPlayerIndex;
    return index >= 0 && index < memberCount() ? m_players[static_cast<size_t>(index)].get() : nullptr;
}

bool SupersetExercisePlayer::isWarmup() const
{
    return supersetExercise().isWarmup == true;
}

// ---- Delegation --------------------------------------------------------------------------------------

void SupersetExercisePlayer::start(std::optional<bool> isPlaying)
{
    if (ExercisePlayer *member = memberInPlay())
        member->start(isPlaying);
}

void SupersetExercisePlayer::play()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->play();
}

void SupersetExercisePlayer::pause()
{
    if (ExercisePlayer *member = memberInPlay())
        member->pause();
}

void SupersetExercisePlayer::stop()
{
    if (ExercisePlayer *member = memberInPlay())
        member->stop();
}

void SupersetExercisePlayer::rest()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->rest();
}

void SupersetExercisePlayer::nextSet(bool)
{
    // The member always gets a get-ready, whatever the caller asked of the group.
    if (ExercisePlayer *member = memberInPlay())
        member->nextSet(true);
}

void SupersetExercisePlayer::previousSet()
{
    if (ExercisePlayer *member = memberInPlay())
        member->previousSet();
}

bool SupersetExercisePlayer::hasNextSet()
{
    if (supersetExercise().currentPlayerIndex < memberCount() - 1)
        return true;
    BaseExercisePlayer *base = getCurrentBaseExercise();
    if (!base)
        return false;
    const int64_t sets = base->numberOfSets();
    return std::clamp<int64_t>(base->baseExercise().currentSet(), 0, sets) < sets - 1;
}

bool SupersetExercisePlayer::hasPrevSet()
{
    if (supersetExercise().currentPlayerIndex >= 1)
        return true;
    BaseExercisePlayer *base = getCurrentBaseExercise();
    return base && std::min(base->baseExercise().currentSet(), base->numberOfSets()) >= 1;
}

ExercisePlayer *SupersetExercisePlayer::getNextSetPlayer()
{
    if (hasNextSet() && memberCount() > 0)
        return m_players[static_cast<size_t>((supersetExercise().currentPlayerIndex + 1) % memberCount())].get();
    WorkoutPlayer &workout = workoutPlayer();
    const auto current = workout.workout.currentExercise;
    if (workout.hasNextExercise() && current)
        return workout.exercisePlayers()[static_cast<size_t>(*current + 1)].get();
    return nullptr;
}

BaseExercisePlayer *SupersetExercisePlayer::getCurrentBaseExercise()
{
    ExercisePlayer *member = memberInPlay();
    return member ? member->getCurrentBaseExercise() : nullptr;
}

int SupersetExercisePlayer::pageIndex()
{
    if (isWarmup())
        return workoutPlayer().pageOf(this);
    return workoutPlayer().pageOf(memberInPlay());
}

bool SupersetExercisePlayer::isCurrentPlayer()
{
    WorkoutPlayer &workout = workoutPlayer();
    for (const auto &member : m_players) {
        if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(member.get())) {
            if (superset->isCurrentPlayer())
                return true;
        } else if (dynamic_cast<AlternativesExercisePlayer *>(member.get())) {
            ExercisePlayer *top = workout.currentExercisePlayer();
            if (top && top->exercise().id == member->exercise().id)
                return true;
        } else if (workout.currentBasePlayer() == member.get()) {
            return true;
        }
    }
    return false;
}

void SupersetExercisePlayer::appendPages(std::vector<ExercisePlayer *> &pages)
{
    // A warm-up superset is one page; any other gives each member a page of its own.
    if (isWarmup()) {
        ExercisePlayer::appendPages(pages);
        return;
    }
    for (const auto &member : m_players)
        member->appendPages(pages);
}

bool SupersetExercisePlayer::holdsTarget(const ExercisePlayer &target, std::optional<int64_t> &memberIndex)
{
    for (size_t i = 0; i < m_players.size(); ++i) {
        ExercisePlayer &member = *m_players[i];
        if (&member == &target || member.getCurrentBaseExercise() == &target) {
            memberIndex = static_cast<int64_t>(i);
            return true;
        }
    }
    return false;
}

void SupersetExercisePlayer::selectMember(int64_t memberIndex)
{
    supersetExercise().currentPlayerIndex = memberIndex;
}

// ---- Superset steps ----------------------------------------------------------------------------------

void SupersetExercisePlayer::restOrStart()
{
    BaseExercisePlayer *base = getCurrentBaseExercise();
    if (base && base->nextRest() != 0)
        rest();
    else
        start();
}

void SupersetExercisePlayer::nextSupersetSet()
{
    int64_t &index = supersetExercise().currentPlayerIndex;
    index = index < memberCount() - 1 ? index + 1 : 0;
    start();
    updatePlayerState();
    workoutPlayer().updateWorkoutPlayerSubject();
}

void SupersetExercisePlayer::nextCircuitSet(bool resetPlayGetReady)
{
    int64_t &index = supersetExercise().currentPlayerIndex;
    if (index < memberCount() - 1) {
        index += 1;
        start();
        updatePlayerState();
    } else {
        workoutPlayer().nextExercise(resetPlayGetReady);
    }
    workoutPlayer().updateWorkoutPlayerSubject();
}

void SupersetExercisePlayer::previousSupersetSet()
{
    int64_t &index = supersetExercise().currentPlayerIndex;
    index = index == 0 ? memberCount() - 1 : index - 1;
    if (BaseExercisePlayer *base = getCurrentBaseExercise()) {
        BaseExerciseWorkout &member = base->baseExercise();
        member.setCurrentSet(member.currentSet() - 1);
        // An EMOM member starts its earlier round at once, never the rest after it.
        if (typeid(member) == typeid(EmomExerciseWorkout))
            start();
        else
            restOrStart();
    }
    updatePlayerState();
    workoutPlayer().updateWorkoutPlayerSubject();
}

void SupersetExercisePlayer::prevCircuitSet()
{
    int64_t &index = supersetExercise().currentPlayerIndex;
    if (index < 1) {
        workoutPlayer().prevExercise();
        return;
    }
    index -= 1;
    restOrStart();
    updatePlayerState();
    workoutPlayer().updateWorkoutPlayerSubject();
}

// ---- Swapping ----------------------------------------------------------------------------------------

void SupersetExercisePlayer::swapExercise(SupersetExerciseRoutine &routine)
{
    SupersetExerciseWorkout &old = supersetExercise();
    if (routine.id == old.id)
        return;
    std::optional<std::vector<ValuePtr<ExerciseRoutine>>> kept;
    if (old.alternativeExercises) {
        kept.emplace();
        // Copies through the written form, so that the new superset shares nothing with the old one.
        for (const auto &alternative : *old.alternativeExercises) {
            const std::optional<Json> written = exerciseToJson(alternative.get());
            if (!written)
                continue;
            if (ValuePtr<ExerciseRoutine> read = exerciseFromJson(*written))
                kept->push_back(std::move(read));
        }
    }
    WorkoutPlayer &workout = workoutPlayer();
    SupersetExerciseWorkout fresh = SupersetExerciseWorkout::fromExerciseRoutine(routine, workout.workout);
    fresh.alternativeExercises = std::move(kept);

    auto &exercises = workout.workout.exercises();
    const auto found = std::find_if(exercises.begin(), exercises.end(),
                                    [&old](const auto &exercise) { return exercise->id == old.id; });
    if (found == exercises.end())
        return;
    // The old children point into the old superset: they go before it does.
    m_players.clear();
    *found = ValuePtr<ExerciseWorkout>(std::move(fresh));
    setExercise(**found);
    initPlayers();
    workout.updateWorkoutPlayerSubject();
}

} // namespace movara
