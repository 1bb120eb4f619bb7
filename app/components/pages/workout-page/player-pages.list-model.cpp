#include "components/pages/workout-page/player-pages.list-model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/logging.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace movara {

QString playerPageKind(const ExercisePlayer &player)
{
    if (typeid(player) == typeid(BaseExercisePlayer))
        return QStringLiteral("base");
    if (typeid(player) == typeid(SupersetExercisePlayer))
        return QStringLiteral("warmup");
    return QStringLiteral("empty");
}

QString playerPageKey(ExercisePlayer &player)
{
    const QString kind = playerPageKind(player);
    if (kind == QLatin1String("base"))
        return QStringLiteral("BaseExercisePlayerPage-") + QString::fromStdString(player.exercise().id);
    if (kind == QLatin1String("warmup"))
        return QStringLiteral("SupersetExercisePlayerPage-") +
               QString::fromStdString(static_cast<SupersetExercisePlayer &>(player).supersetExercise().name);
    return QStringLiteral("DefaultExercisePlayerPage-") + QString::fromStdString(player.exercise().id);
}

bool isTavikOrVideoPage(const BaseExerciseWorkout &exercise, bool showRecordingPreview, bool sensorConnected)
{
    if (showRecordingPreview)
        return true;
    return sensorConnected && exercise.isTavikCompatible();
}

PlayerPagesModel::PlayerPagesModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

PlayerPagesModel::~PlayerPagesModel()
{
    disconnect(m_followed);
}

void PlayerPagesModel::setWorkoutPlayer(WorkoutPlayer *player)
{
    if (player == m_workoutPlayer && (player || m_rows.empty()))
        return;
    disconnect(m_followed);
    m_workoutPlayer = player;
    if (player)
        m_followed = connect(player, &WorkoutPlayer::workoutPlayerChanged, this, &PlayerPagesModel::sync);
    sync();
}

ExercisePlayer *PlayerPagesModel::playerAt(int page) const
{
    if (page < 0 || page >= count())
        return nullptr;
    return m_rows[static_cast<size_t>(page)].player;
}

PlayerPagesModel::Row PlayerPagesModel::makeRow(ExercisePlayer &player)
{
    Row row{&player, playerPageKind(player), playerPageKey(player), nullptr};
    if (row.kind == QLatin1String("base") && m_services.makeBasePage)
        row.pageModel = m_services.makeBasePage(static_cast<BaseExercisePlayer &>(player), this);
    else if (row.kind == QLatin1String("warmup") && m_services.makeWarmupPage)
        row.pageModel = m_services.makeWarmupPage(static_cast<SupersetExercisePlayer &>(player), this);
    return row;
}

void PlayerPagesModel::dropRow(Row &row)
{
    QObject *model = std::exchange(row.pageModel, nullptr);
    if (!model)
        return;
    if (m_shown.count(model) != 0)
        m_dropped.insert(model);
    else
        model->deleteLater();
}

void PlayerPagesModel::holdPage(QObject *pageModel)
{
    if (pageModel)
        ++m_shown[pageModel];
}

void PlayerPagesModel::releasePage(QObject *pageModel)
{
    const auto shown = m_shown.find(pageModel);
    if (shown == m_shown.end() || --shown->second > 0)
        return;
    m_shown.erase(shown);
    // The delegate is on its way out and its items still read the model while they go: it goes a turn later.
    if (m_dropped.erase(pageModel) != 0)
        pageModel->deleteLater();
}

void PlayerPagesModel::sync()
{
    const std::vector<ExercisePlayer *> pages =
        m_workoutPlayer ? m_workoutPlayer->playersPageExpanded() : std::vector<ExercisePlayer *>();
    const int before = count();
    // Rows whose player is gone or has no page any more go first; a player deleted and another made at the
    // same address leaves a cleared pointer here, so it never inherits the old page.
    for (int i = count() - 1; i >= 0; --i) {
        Row &row = m_rows[static_cast<size_t>(i)];
        if (row.player && std::find(pages.begin(), pages.end(), row.player.data()) != pages.end())
            continue;
        beginRemoveRows({}, i, i);
        dropRow(row);
        m_rows.erase(m_rows.begin() + i);
        endRemoveRows();
    }
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        ExercisePlayer *wanted = pages[static_cast<size_t>(i)];
        if (i < count() && m_rows[static_cast<size_t>(i)].player == wanted)
            continue;
        const auto found = std::find_if(m_rows.begin() + i, m_rows.end(),
                                        [wanted](const Row &row) { return row.player == wanted; });
        if (found != m_rows.end()) {
            const int from = static_cast<int>(found - m_rows.begin());
            beginMoveRows({}, from, from, {}, i);
            Row moved = std::move(*found);
            m_rows.erase(found);
            m_rows.insert(m_rows.begin() + i, std::move(moved));
            endMoveRows();
            continue;
        }
        beginInsertRows({}, i, i);
        m_rows.insert(m_rows.begin() + i, makeRow(*wanted));
        endInsertRows();
    }
    // A page's key follows its exercise (an alternative swapped in keeps its player, not its name).
    for (int i = 0; i < count(); ++i) {
        Row &row = m_rows[static_cast<size_t>(i)];
        const QString key = playerPageKey(*row.player);
        if (key != row.key) {
            row.key = key;
            emit dataChanged(index(i), index(i), {PageKeyRole, NameRole});
        }
    }
    if (count() != before)
        emit countChanged();
}

void PlayerPagesModel::refreshSensorPages()
{
    if (!m_rows.empty())
        emit dataChanged(index(0), index(count() - 1), {SensorPageRole});
}

int PlayerPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlayerPagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case KindRole:
        return row.kind;
    case PageKeyRole:
        return row.key;
    case PageModelRole:
        return QVariant::fromValue(row.pageModel);
    case NameRole:
        return row.player ? QString::fromStdString(row.player->exercise().localizedName()) : QString();
    case SensorPageRole: {
        auto *base = row.kind == QLatin1String("base") ? static_cast<BaseExercisePlayer *>(row.player.data()) : nullptr;
        return base && m_services.isTavikOrVideoPage && m_services.isTavikOrVideoPage(*base);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> PlayerPagesModel::roleNames() const
{
    return {{KindRole, "kind"},
            {PageKeyRole, "pageKey"},
            {PageModelRole, "pageModel"},
            {NameRole, "name"},
            {SensorPageRole, "isSensorPage"}};
}

bool PlayerPagesModel::showsThumbnails(bool allowed, int selectedPage) const
{
    if (!allowed || !m_services.showExerciseThumbnails || !m_services.showExerciseThumbnails())
        return false;
    ExercisePlayer *player = playerAt(selectedPage);
    if (!player)
        return false;
    BaseExercisePlayer *base = player->getCurrentBaseExercise();
    return !(base && m_services.isTavikOrVideoPage && m_services.isTavikOrVideoPage(*base));
}

int PlayerPagesModel::clampedPage(int page) const
{
    if (m_rows.empty())
        return -1;
    return std::clamp(page, 0, count() - 1);
}

int PlayerPagesModel::initialPage(int requested, bool widerThanTall) const
{
    const int wanted = widerThanTall && m_workoutPlayer ? m_workoutPlayer->currentPage() : requested;
    return std::max(0, clampedPage(wanted));
}

void PlayerPagesModel::notePageChanged(int page) const
{
    ExercisePlayer *player = playerAt(page);
    log().info("PAGE CHANGED " + std::to_string(page) + " " + (player ? player->exercise().name : std::string()));
}

} // namespace movara
