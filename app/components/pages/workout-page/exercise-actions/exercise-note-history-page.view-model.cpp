#include "components/pages/workout-page/exercise-actions/exercise-note-history-page.view-model.h"

#include "players/base-exercise.player.a.h"
#include "utils/logging.h"
#include "utils/then-taking.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace movara {

namespace {

ExerciseNoteHistoryItem itemOf(const BaseExerciseWorkout &entry, int64_t nowMs)
{
    return {QString::fromStdString(entry.exerciseNote.value_or("")).trimmed(), entry.workoutFinishedAt.value_or(nowMs),
            QString::fromStdString(entry.workoutThreadId.value_or(""))};
}

bool hasNote(const BaseExerciseWorkout &entry)
{
    return entry.exerciseNote && !entry.exerciseNote->empty();
}

} // namespace

std::vector<ExerciseNoteHistoryItem> storedNoteHistory(const std::vector<BaseExerciseWorkout> &entries, int64_t nowMs)
{
    std::vector<ExerciseNoteHistoryItem> items;
    for (const auto &entry : entries)
        if (hasNote(entry))
            items.push_back(itemOf(entry, nowMs));
    return items;
}

std::vector<ExerciseNoteHistoryItem> withRunningNote(const BaseExerciseWorkout &running,
                                                     std::vector<ExerciseNoteHistoryItem> stored, int64_t nowMs)
{
    if (hasNote(running))
        stored.insert(stored.begin(), itemOf(running, nowMs));
    return stored;
}

int ExerciseNoteHistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ExerciseNoteHistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ExerciseNoteHistoryItem &item = m_items[static_cast<size_t>(index.row())];
    switch (role) {
    case NoteRole:
        return item.note;
    case DateTextRole:
        return noteFromDate(item.finishedAtMs);
    case WorkoutThreadIdRole:
        return item.workoutThreadId;
    default:
        return {};
    }
}

QHash<int, QByteArray> ExerciseNoteHistoryListModel::roleNames() const
{
    return {{NoteRole, "note"}, {DateTextRole, "dateText"}, {WorkoutThreadIdRole, "workoutThreadId"}};
}

void ExerciseNoteHistoryListModel::setItems(std::vector<ExerciseNoteHistoryItem> items)
{
    // The rows in place take the new notes, so that the placeholders' views become the first notes' views
    // instead of being made again; only the rows beyond them are removed or inserted.
    const int newCount = static_cast<int>(items.size());
    const int kept = std::min(rowCount(), newCount);
    if (rowCount() > kept) {
        beginRemoveRows({}, kept, rowCount() - 1);
        m_items.resize(static_cast<size_t>(kept));
        endRemoveRows();
    }
    std::move(items.begin(), items.begin() + kept, m_items.begin());
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    if (newCount > kept) {
        beginInsertRows({}, kept, newCount - 1);
        m_items.insert(m_items.end(), std::make_move_iterator(items.begin() + kept), std::make_move_iterator(items.end()));
        endInsertRows();
    }
}

ExerciseNoteHistoryPageViewModel::ExerciseNoteHistoryPageViewModel(BaseExercisePlayer &player,
                                                                   ExerciseNoteServices services, QObject *parent)
    : QObject(parent), m_player(&player), m_services(std::move(services))
{
    BaseExerciseWorkout placeholder = BaseExerciseWorkout::skeleton();
    const int64_t now = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
    m_notes.setItems(std::vector<ExerciseNoteHistoryItem>(kPlaceholders, itemOf(placeholder, now)));
}

QString ExerciseNoteHistoryPageViewModel::content() const
{
    if (m_failed)
        return QStringLiteral("error");
    if (m_notes.rowCount() > 0)
        return m_isLoading || !m_started ? QStringLiteral("loading") : QStringLiteral("list");
    return QStringLiteral("empty");
}

void ExerciseNoteHistoryPageViewModel::load()
{
    if (m_started)
        return;
    m_started = true;
    m_isLoading = true;
    emit changed();
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid || !m_player) {
        fail("no signed-in user");
        return;
    }
    const BaseExerciseWorkout &running = m_player->baseExercise();
    const std::string presetId = running.presetId.value_or(running.id);
    const int64_t now = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
    // The stored entries are whole exercises: they are reduced to their notes where they arrive, moved rather
    // than copied, and only the notes come back to this thread. (The reduction reads no texts, so it may run
    // on the thread that delivers the entries.)
    QFuture<std::vector<ExerciseNoteHistoryItem>> stored = thenTaking(
        failedOnThrow([&] { return m_services.fetchExerciseEntriesForPresetId(*uid, presetId); }),
        [now](std::vector<BaseExerciseWorkout> entries) { return storedNoteHistory(entries, now); });
    whenDone(
        this, std::move(stored),
        [this, now](std::vector<ExerciseNoteHistoryItem> notes) {
            if (!m_player) {
                fail("the exercise is no longer in the workout");
                return;
            }
            m_notes.setItems(withRunningNote(m_player->baseExercise(), std::move(notes), now));
            m_isLoading = false;
            emit changed();
        },
        [this](const std::exception &error) { fail(error.what()); });
}

void ExerciseNoteHistoryPageViewModel::fail(const std::string &what)
{
    log().severe("Error fetching exercise entries: " + what);
    m_failed = true;
    m_isLoading = false;
    m_notes.setItems({});
    emit changed();
}

void ExerciseNoteHistoryPageViewModel::openWorkoutLog(int row)
{
    if (row < 0 || row >= m_notes.rowCount() || content() != QLatin1String("list") || !m_services.openWorkoutLog)
        return;
    m_services.openWorkoutLog(m_notes.items()[static_cast<size_t>(row)].workoutThreadId.toStdString());
}

} // namespace movara
