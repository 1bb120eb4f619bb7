#include "players/alternatives-exercise.player.h"

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"

#include <stdexcept>

namespace movara {

AlternativesExercisePlayer::AlternativesExercisePlayer(AlternativesExerciseWorkout &exercise,
                                                       WorkoutPlayer &workoutPlayer,
                                                       ISupersetParent *supersetExercisePlayer,
                                                       PlayerState *playerState)
    : ExercisePlayer(exercise, workoutPlayer, playerState), m_supersetExercisePlayer(supersetExercisePlayer)
{
    for (auto &alternative : exercise.exercises) {
        ExerciseWorkout &kind = *alternative;
        // An EMOM alternative plays as a plain base exercise; a superset keeps no link to an outer superset.
        if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&kind))
            m_players.push_back(
                std::make_unique<BaseExercisePlayer>(*base, workoutPlayer, &this->playerState(), supersetExercisePlayer));
        else if (auto *superset = dynamic_cast<SupersetExerciseWorkout *>(&kind))
            m_players.push_back(std::make_unique<SupersetExercisePlayer>(*superset, workoutPlayer, &this->playerState()));
        else
            throw std::invalid_argument("Unknown exercise type");
    }
}

AlternativesExercisePlayer::~AlternativesExercisePlayer() = default;

AlternativesExerciseWorkout &AlternativesExercisePlayer::alternativesExercise() const
{
    return static_cast<AlternativesExerciseWorkout &>(exercise());
}

ExercisePlayer *AlternativesExercisePlayer::getCurrentPlayer() const
{
    const int64_t index = alternativesExercise().selectedExercise.value_or(0);
    return index >= 0 && index < static_cast<int64_t>(m_players.size()) ? m_players[static_cast<size_t>(index)].get()
                                                                         : nullptr;
}

BaseExercisePlayer *AlternativesExercisePlayer::getCurrentBaseExercise()
{
    ExercisePlayer *chosen = getCurrentPlayer();
    return chosen ? chosen->getCurrentBaseExercise() : nullptr;
}

void AlternativesExercisePlayer::start(std::optional<bool> isPlaying)
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->start(isPlaying);
}

void AlternativesExercisePlayer::play()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->play();
}

void AlternativesExercisePlayer::pause()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->pause();
}

void AlternativesExercisePlayer::stop()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->stop();
}

void AlternativesExercisePlayer::rest()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->rest();
}

void AlternativesExercisePlayer::nextSet(bool)
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->nextSet(true);
}

void AlternativesExercisePlayer::previousSet()
{
    if (BaseExercisePlayer *base = getCurrentBaseExercise())
        base->previousSet();
}

bool AlternativesExercisePlayer::hasNextSet()
{
    BaseExercisePlayer *base = getCurrentBaseExercise();
    return base && base->hasNextSet();
}

bool AlternativesExercisePlayer::hasPrevSet()
{
    BaseExercisePlayer *base = getCurrentBaseExercise();
    return base && base->hasPrevSet();
}

ExercisePlayer *AlternativesExercisePlayer::getNextSetPlayer()
{
    ExercisePlayer *chosen = getCurrentPlayer();
    return chosen ? chosen->getNextSetPlayer() : nullptr;
}

int AlternativesExercisePlayer::pageIndex()
{
    ExercisePlayer *chosen = getCurrentPlayer();
    return chosen ? chosen->pageIndex() : -1;
}

bool AlternativesExercisePlayer::isCurrentPlayer()
{
    // Only a group at the top level can be current by this test.
    ExercisePlayer *top = workoutPlayer().currentExercisePlayer();
    return top && top->exercise().id == exercise().id;
}

void AlternativesExercisePlayer::appendPages(std::vector<ExercisePlayer *> &pages)
{
    if (ExercisePlayer *chosen = getCurrentPlayer())
        chosen->appendPages(pages);
}

bool AlternativesExercisePlayer::holdsTarget(const ExercisePlayer &target, std::optional<int64_t> &memberIndex)
{
    ExercisePlayer *chosen = getCurrentPlayer();
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(chosen)) {
        const auto &members = superset->players();
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].get() == &target) {
                memberIndex = static_cast<int64_t>(i);
                return true;
            }
        }
        return false;
    }
    if (dynamic_cast<BaseExercisePlayer *>(chosen))
        return chosen == &target;
    return &target == this;
}

void AlternativesExercisePlayer::selectMember(int64_t memberIndex)
{
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(getCurrentPlayer()))
        superset->selectMember(memberIndex);
}

} // namespace movara
