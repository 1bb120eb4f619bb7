#pragma once

#include "components/pages/workout-page/exercise-actions/exercise-note-input.view-model.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

/// One note of the history. Its date is written in the user's language only when a row shows it: a history
/// of years would otherwise be formatted whole before the first row is drawn.
struct ExerciseNoteHistoryItem {
    QString note;
    int64_t finishedAtMs = 0;
    QString workoutThreadId;
    bool operator==(const ExerciseNoteHistoryItem &) const = default;
};

/// The notes to list, in two steps: the stored entries with a note, in the store's order; then the running
/// exercise's own note put before them when it has one. Text is trimmed; an entry without a finish time is
/// dated `nowMs`.
std::vector<ExerciseNoteHistoryItem> storedNoteHistory(const std::vector<BaseExerciseWorkout> &entries, int64_t nowMs);
std::vector<ExerciseNoteHistoryItem> withRunningNote(const BaseExerciseWorkout &running,
                                                     std::vector<ExerciseNoteHistoryItem> stored, int64_t nowMs);

/// The rows of the note history.
class ExerciseNoteHistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
public:
    enum Role { NoteRole = Qt::UserRole + 1, DateTextRole, WorkoutThreadIdRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(std::vector<ExerciseNoteHistoryItem> items);
    const std::vector<ExerciseNoteHistoryItem> &items() const { return m_items; }

private:
    std::vector<ExerciseNoteHistoryItem> m_items;
};

/// Every note the user left on the running exercise's preset, each with its date and the way to its
/// workout's log. Loads once, after the page was first shown.
class ExerciseNoteHistoryPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its route")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    /// "loading", "error", "list" or "empty".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(movara::ExerciseNoteHistoryListModel *notes READ notes CONSTANT)
public:
    /// While nothing is loaded six placeholder notes stand in the list.
    static constexpr int kPlaceholders = 6;

    ExerciseNoteHistoryPageViewModel(BaseExercisePlayer &player, ExerciseNoteServices services,
                                     QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    QString content() const;
    ExerciseNoteHistoryListModel *notes() { return &m_notes; }

    /// Called once the page is shown.
    Q_INVOKABLE void load();
    Q_INVOKABLE void openWorkoutLog(int row);

signals:
    void changed();

private:
    void fail(const std::string &what);

    QPointer<BaseExercisePlayer> m_player;
    ExerciseNoteServices m_services;
    bool m_isLoading = false;
    bool m_failed = false;
    bool m_started = false;
    ExerciseNoteHistoryListModel m_notes;
};

} // namespace movara
