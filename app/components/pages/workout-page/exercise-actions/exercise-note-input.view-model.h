#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class BaseExercisePlayer;

/// What the notes of an exercise read: the signed-in user, the exercise's status and the logged entries.
struct ExerciseNoteServices {
    std::function<std::optional<std::string>()> signedInUid;
    std::function<QFuture<std::optional<ExerciseStatus>>(const BaseExerciseWorkout &exercise, const std::string &uid)>
        getExerciseStatus;
    std::function<QFuture<std::optional<BaseExerciseWorkout>>(const std::string &uid, const std::string &entryId)>
        fetchExerciseEntry;
    std::function<QFuture<std::vector<BaseExerciseWorkout>>(const std::string &uid, const std::string &presetId)>
        fetchExerciseEntriesForPresetId;
    /// The history page of the player's exercise.
    std::function<void(BaseExercisePlayer &)> openHistory;
    /// The log of a finished workout.
    std::function<void(const std::string &workoutThreadId)> openWorkoutLog;
    /// Epoch milliseconds, for the date of a note without a finish time.
    std::function<int64_t()> nowMs;
};

/// "Note from 03.02.2025" for a finish time in epoch milliseconds, in local time.
QString noteFromDate(int64_t finishedAtMs);

/// The note of the running exercise: its field, or the note left on the exercise in an earlier workout.
/// Typing writes the performed exercise's note at once; the workout's finish saves it.
class ExerciseNoteInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    /// The lookup of the earlier note has ended; the placeholder shows until then.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool showsSavedOnFinish READ showsSavedOnFinish NOTIFY changed)
    Q_PROPERTY(QString lastNote READ lastNote NOTIFY changed)
    Q_PROPERTY(QString lastNoteDate READ lastNoteDate NOTIFY changed)
    /// "New Note" or "Discard Note", or empty for neither.
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY changed)
    Q_PROPERTY(QString toggleIcon READ toggleIcon NOTIFY changed)
public:
    /// Starts the lookup of the earlier note at once.
    ExerciseNoteInputViewModel(BaseExercisePlayer &player, ExerciseNoteServices services, QObject *parent = nullptr);

    bool isLoaded() const { return m_isLoaded; }
    bool isEditing() const { return m_isEditing; }
    QString text() const { return m_text; }
    bool showsSavedOnFinish() const { return m_text != m_initialNote; }
    QString lastNote() const;
    QString lastNoteDate() const;
    QString toggleText() const;
    QString toggleIcon() const;

    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void newNote();
    Q_INVOKABLE void discardNote();
    Q_INVOKABLE void viewAll();

signals:
    void changed();

private:
    void fetchLastEntryWithNote();
    void finishLookup(std::optional<BaseExerciseWorkout> entry);
    BaseExerciseWorkout *exercise() const;

    QPointer<BaseExercisePlayer> m_player;
    ExerciseNoteServices m_services;
    bool m_isEditing = true;
    bool m_isLoaded = false;
    std::optional<BaseExerciseWorkout> m_lastEntryWithNote;
    QString m_text;
    QString m_initialNote;
};

} // namespace movara
