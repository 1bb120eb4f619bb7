#include "components/pages/workout-page/workout-player-appbar.view-model.h"

#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "components/shared/exercises/exercise-video.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/seconds-text.h"
#include "models/services/model-services.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>
#include <cmath>

namespace movara {

QString workoutElapsedTimeText(std::optional<int64_t> startedAtMs, int64_t nowMs)
{
    if (!startedAtMs)
        return QStringLiteral("0:00");
    // A start stamped ahead of this clock reads as a fresh start rather than as negative time.
    return QString::fromStdString(secondsToMMSS(std::max<int64_t>(0, (nowMs - *startedAtMs) / 1000)));
}

void workoutGoBackOrHome(StackRouter &navigator, StackRouter &appRouter)
{
    try {
        if (navigator.depth() > 1)
            navigator.pop();
        else
            appRouter.push(HomeRoute());
    } catch (const std::exception &error) {
        log().severe(std::string("Error going back: ") + error.what());
    }
}

WorkoutPlayerAppBarViewModel::WorkoutPlayerAppBarViewModel(WorkoutPlayer &workoutPlayer,
                                                           std::unique_ptr<ITickSource> ticks, Actions actions,
                                                           QObject *parent)
    : QObject(parent), m_workoutPlayer(&workoutPlayer), m_ticks(std::move(ticks)), m_actions(std::move(actions))
{
    connect(&workoutPlayer, &WorkoutPlayer::workoutPlayerChanged, this, &WorkoutPlayerAppBarViewModel::changed);
    if (m_ticks)
        m_ticks->start(1000, [this] { emit changed(); });
}

WorkoutPlayerAppBarViewModel::~WorkoutPlayerAppBarViewModel()
{
    if (m_ticks)
        m_ticks->stop();
}

QString WorkoutPlayerAppBarViewModel::elapsedTimeText() const
{
    return m_workoutPlayer ? workoutElapsedTimeText(m_workoutPlayer->workout.startedAt, services::nowMs()) : QString();
}

double WorkoutPlayerAppBarViewModel::progress() const
{
    if (!m_workoutPlayer)
        return 0;
    const double value = m_workoutPlayer->workout.progress();
    return std::isnan(value) ? 1.0 : std::clamp(value, 0.0, 1.0);
}

bool WorkoutPlayerAppBarViewModel::progressComplete() const
{
    if (!m_workoutPlayer)
        return false;
    const double value = m_workoutPlayer->workout.progress();
    return std::isnan(value) || value >= 1;
}

void WorkoutPlayerAppBarViewModel::openSettings()
{
    if (!m_actions.openSettings)
        return;
    // The player views read the settings when they next build: tell them once the page has closed.
    whenDone(this, m_actions.openSettings(), [this]() {
        if (m_workoutPlayer)
            m_workoutPlayer->updateWorkoutPlayerSubject();
    }, [](const std::exception &) {});
}

void WorkoutPlayerAppBarViewModel::goBack()
{
    if (m_actions.goBack)
        m_actions.goBack();
}

namespace {

/// The entry of the page list that shows the player: a group of alternatives shows its chosen one.
ExercisePlayer *thumbnailPageEntry(ExercisePlayer &player)
{
    if (auto *group = dynamic_cast<AlternativesExercisePlayer *>(&player))
        return group->getCurrentPlayer();
    return &player;
}

/// The tile's page: -1 for an optional exercise left out, or a chosen alternative that is a superset of
/// several pages.
int thumbnailPageIndex(ExercisePlayer &player)
{
    const auto pages = player.workoutPlayer().playersPageExpanded();
    ExercisePlayer *entry = thumbnailPageEntry(player);
    const auto found = entry ? std::find(pages.begin(), pages.end(), entry) : pages.end();
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

bool thumbnailIsCurrent(ExercisePlayer &player)
{
    ExercisePlayer *current = player.workoutPlayer().currentExercisePlayer();
    if (!current)
        return false;
    if (dynamic_cast<BaseExercisePlayer *>(&player))
        return current->getCurrentBaseExercise() == &player;
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(&player))
        return superset->isCurrentPlayer();
    return player.exercise().id == current->exercise().id;
}

} // namespace

ThumbnailTileLook thumbnailTile(ExercisePlayer &player, int selectedIndex, bool inSuperset)
{
    ThumbnailTileLook tile;
    tile.pageIndex = thumbnailPageIndex(player);
    tile.numberText = QString::number(tile.pageIndex + 1);
    tile.isSelected = tile.pageIndex == selectedIndex && tile.pageIndex >= 0;
    tile.isCurrent = thumbnailIsCurrent(player);
    auto *base = dynamic_cast<BaseExercisePlayer *>(&player);
    tile.isCompleted = base && base->baseExercise().isCompleted();
    if (BaseExercisePlayer *shown = player.getCurrentBaseExercise())
        tile.thumbnailUrl = ExerciseVideoLook::of(shown->baseExercise().getPreset()).thumbnailUrl;
    tile.frame = tile.isCurrent     ? QStringLiteral("current")
                 : tile.isSelected  ? QStringLiteral("selected")
                 : tile.isCompleted ? QStringLiteral("completed")
                                    : QString();
    tile.opacity = tile.isSelected ? 1.0 : 0.7;
    tile.inSuperset = inSuperset;
    return tile;
}

WorkoutThumbnailStripModel::WorkoutThumbnailStripModel(WorkoutPlayer &workoutPlayer, QObject *parent)
    : QAbstractListModel(parent), m_workoutPlayer(&workoutPlayer),
      m_rows(static_cast<int>(workoutPlayer.exercisePlayers().size()))
{
    connect(&workoutPlayer, &WorkoutPlayer::workoutPlayerChanged, this, &WorkoutThumbnailStripModel::refresh);
}

int WorkoutThumbnailStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

namespace {

SupersetExercisePlayer *thumbnailGroup(ExercisePlayer &player)
{
    auto *superset = dynamic_cast<SupersetExercisePlayer *>(&player);
    return superset && !superset->isWarmup() ? superset : nullptr;
}

} // namespace

QVariant WorkoutThumbnailStripModel::data(const QModelIndex &index, int role) const
{
    if (!m_workoutPlayer || !index.isValid() || index.row() >= static_cast<int>(m_workoutPlayer->exercisePlayers().size()))
        return {};
    ExercisePlayer &player = *m_workoutPlayer->exercisePlayers()[static_cast<size_t>(index.row())];
    SupersetExercisePlayer *group = thumbnailGroup(player);
    switch (role) {
    case IsGroupRole:
        return group != nullptr;
    case GroupCurrentRole:
        return group && group->isCurrentPlayer();
    case TilesRole: {
        QVariantList tiles;
        if (group) {
            for (const auto &member : group->players())
                tiles.append(QVariant::fromValue(thumbnailTile(*member, m_selectedIndex, true)));
        } else {
            tiles.append(QVariant::fromValue(thumbnailTile(player, m_selectedIndex, false)));
        }
        return tiles;
    }
    case KeyRole:
        return QStringLiteral("reorder-") + QString::fromStdString(player.exercise().id);
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkoutThumbnailStripModel::roleNames() const
{
    return {{IsGroupRole, "isGroup"}, {GroupCurrentRole, "groupCurrent"}, {TilesRole, "tiles"}, {KeyRole, "key"}};
}

void WorkoutThumbnailStripModel::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    refresh();
}

void WorkoutThumbnailStripModel::refresh()
{
    if (m_moving)
        return;
    const int rows = m_workoutPlayer ? static_cast<int>(m_workoutPlayer->exercisePlayers().size()) : 0;
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1));
}

void WorkoutThumbnailStripModel::moveExercise(int from, int to)
{
    if (!m_workoutPlayer || from == to || from < 0 || to < 0 || from >= m_rows || to >= m_rows)
        return;
    // The player takes the drop position as a list reports it: counted before the item leaves its place.
    const int reported = to > from ? to + 1 : to;
    beginMoveRows({}, from, from, {}, reported);
    m_moving = true;
    m_workoutPlayer->reorderExercise(from, reported);
    m_moving = false;
    endMoveRows();
    refresh();
}

int WorkoutThumbnailStripModel::rowOfPage(int pageIndex) const
{
    if (!m_workoutPlayer || pageIndex < 0)
        return -1;
    const auto &players = m_workoutPlayer->exercisePlayers();
    for (int row = 0; row < m_rows && row < static_cast<int>(players.size()); ++row) {
        ExercisePlayer &player = *players[static_cast<size_t>(row)];
        if (SupersetExercisePlayer *group = thumbnailGroup(player)) {
            for (const auto &member : group->players())
                if (thumbnailPageIndex(*member) == pageIndex)
                    return row;
        } else if (thumbnailPageIndex(player) == pageIndex) {
            return row;
        }
    }
    return -1;
}

void WorkoutThumbnailStripModel::tap(int pageIndex)
{
    emit pageRequested(std::max(pageIndex, 0));
}

} // namespace movara
