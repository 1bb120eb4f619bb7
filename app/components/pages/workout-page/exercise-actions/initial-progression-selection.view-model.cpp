#include "components/pages/workout-page/exercise-actions/initial-progression-selection.view-model.h"

#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "components/pages/workout-page/exercise-actions/progression-choice.h"
#include "players/player-state.h"

namespace movara {

std::optional<QString> initialProgressionPrompt(BaseExerciseWorkout &exercise)
{
    const bool chosen = exercise.selectedProgressionId && !exercise.selectedProgressionId->empty();
    if (!exercise.progressions || exercise.progressions->empty() || chosen)
        return std::nullopt;
    return QString::fromStdString(getRepRangeSummary(exercise.getBehavior(), exercise, true));
}

InitialProgressionSelectionViewModel::InitialProgressionSelectionViewModel(
    BaseExercisePlayer &player, std::function<QFuture<void>(BaseExercisePlayer &)> openSelection, QObject *parent)
    : QObject(parent), m_player(&player), m_openSelection(std::move(openSelection))
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &InitialProgressionSelectionViewModel::changed);
}

bool InitialProgressionSelectionViewModel::shown() const
{
    return m_player && initialProgressionPrompt(m_player->baseExercise()).has_value();
}

QString InitialProgressionSelectionViewModel::summary() const
{
    return m_player ? initialProgressionPrompt(m_player->baseExercise()).value_or(QString()) : QString();
}

void InitialProgressionSelectionViewModel::select()
{
    if (m_player)
        openProgressionChoice(this, *m_player, m_openSelection);
}

} // namespace movara
