#include "components/pages/workout-page/workout-exercise-items/progressive-overload-assistant-hints.component.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "utils/app-settings.h"
#include "utils/progressive-overload-assistant.h"

namespace movara {

ProgressiveOverloadAssistantHints::ProgressiveOverloadAssistantHints(BaseExercisePlayer &player, AppSettings &settings)
    : m_player(player), m_settings(settings)
{
}

bool ProgressiveOverloadAssistantHints::isHintRow(int64_t index) const
{
    if (!m_player.overloadAssistant || !m_settings.showProgressionRecommendation())
        return false;
    // During the rest after a set the next set is the one to prepare for.
    const int64_t about = m_player.currentSetIndex() + (m_player.playerState().isResting() ? 1 : 0);
    return index == about;
}

QString ProgressiveOverloadAssistantHints::text(int64_t index) const
{
    auto &sets = m_player.baseExercise().sets;
    if (!m_player.overloadAssistant || index < 0 || index >= static_cast<int64_t>(sets.size()))
        return {};
    const std::optional<std::string> recommendation =
        m_player.overloadAssistant->getRecommendation(sets[static_cast<size_t>(index)]);
    return recommendation ? QString::fromStdString(*recommendation) : QString();
}

ProgressiveOverloadAssistantHints::Direction ProgressiveOverloadAssistantHints::direction() const
{
    const BaseExerciseWorkout &exercise = m_player.baseExercise();
    if (!m_player.overloadAssistant || !exercise.progressions || exercise.progressions->empty()
        || !exercise.selectedProgressionId)
        return Direction::none;
    const int64_t advice = m_player.overloadAssistant->progressionRecommendation.value_or(0);
    if (advice == 1 && exercise.hasNextProgression())
        return Direction::progress;
    if (advice == -1 && exercise.hasPrevProgression())
        return Direction::regress;
    return Direction::none;
}

void ProgressiveOverloadAssistantHints::apply()
{
    const Direction move = direction();
    if (move == Direction::none)
        return;
    BaseExerciseWorkout &exercise = m_player.baseExercise();
    if (move == Direction::progress)
        exercise.selectNextProgression();
    else
        exercise.selectPrevProgression();
    // The recommendation follows the new progression before anything shows it.
    if (m_player.overloadAssistant)
        m_player.overloadAssistant->initialCalculate();
    m_player.updatePlayerState();
}

} // namespace movara
