#include "components/pages/workout-page/exercise-actions/next-prev-progression-preview.view-model.h"

#include "components/pages/workout-page/exercise-actions/progression-choice.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"

namespace movara {

namespace {

ProgressionNeighbour neighbourOf(const Progression &progression)
{
    const std::optional<std::string> &media = progression.previewUrl ? progression.previewUrl : progression.thumbnailUrl;
    return {QString::fromStdString(progression.localizedName()),
            QString::fromStdString(media.value_or(ExercisePreset::kDefaultPreviewImageUrl))};
}

} // namespace

ProgressionNeighbours progressionNeighbours(const BaseExerciseWorkout &exercise)
{
    ProgressionNeighbours neighbours;
    neighbours.hasProgressions = exercise.progressions && !exercise.progressions->empty();
    if (!neighbours.hasProgressions)
        return neighbours;
    if (const Progression *previous = exercise.prevProgression())
        neighbours.previous = neighbourOf(*previous);
    if (const Progression *next = exercise.nextProgression())
        neighbours.next = neighbourOf(*next);
    return neighbours;
}

NextPrevProgressionPreviewViewModel::NextPrevProgressionPreviewViewModel(
    BaseExercisePlayer &player, std::function<QFuture<void>(BaseExercisePlayer &)> openSelection, QObject *parent)
    : QObject(parent), m_player(&player), m_openSelection(std::move(openSelection))
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &NextPrevProgressionPreviewViewModel::changed);
}

ProgressionNeighbours NextPrevProgressionPreviewViewModel::neighbours() const
{
    return m_player ? progressionNeighbours(m_player->baseExercise()) : ProgressionNeighbours();
}

QString NextPrevProgressionPreviewViewModel::previousName() const
{
    const auto previous = neighbours().previous;
    return previous ? previous->name : QString();
}

QString NextPrevProgressionPreviewViewModel::previousThumbnail() const
{
    const auto previous = neighbours().previous;
    return previous ? previous->thumbnailUrl : QString();
}

QString NextPrevProgressionPreviewViewModel::nextName() const
{
    const auto next = neighbours().next;
    return next ? next->name : QString();
}

QString NextPrevProgressionPreviewViewModel::nextThumbnail() const
{
    const auto next = neighbours().next;
    return next ? next->thumbnailUrl : QString();
}

void NextPrevProgressionPreviewViewModel::regress()
{
    if (!m_player || !hasPrevious())
        return;
    m_player->baseExercise().selectPrevProgression();
    m_player->updatePlayerState();
}

void NextPrevProgressionPreviewViewModel::progress()
{
    if (!m_player || !hasNext())
        return;
    m_player->baseExercise().selectNextProgression();
    m_player->updatePlayerState();
}

void NextPrevProgressionPreviewViewModel::viewAll()
{
    if (m_player)
        openProgressionChoice(this, *m_player, m_openSelection);
}

} // namespace movara
