#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// The choice of an exercise's progression: in confirm mode a tap only marks a temporary choice, written on
/// "Save" or after the question on leaving; otherwise every tap is written at once. The choice goes into the
/// exercise handed over, a routine's or a running workout's, which the caller persists.
class ProgressionSelectionPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The progression selection page is made with its exercise.")
    Q_PROPERTY(bool confirmMode READ confirmMode CONSTANT)
    Q_PROPERTY(QString exerciseName READ exerciseName CONSTANT)
    /// Maps with "id", "name" and "selected", in the exercise's order.
    Q_PROPERTY(QVariantList progressions READ progressions NOTIFY choiceChanged)
    /// The temporary choice differs from the stored one: "Save" shows, and leaving asks.
    Q_PROPERTY(bool canSave READ canSave NOTIFY choiceChanged)
    Q_PROPERTY(QString selectedPresetId READ selectedPresetId NOTIFY choiceChanged)
    Q_PROPERTY(QString selectedPresetName READ selectedPresetName NOTIFY choiceChanged)
public:
    /// The exercise as the page needs it, in either form.
    struct Exercise {
        std::function<std::optional<std::string>()> selectedProgressionId;
        std::function<ExercisePreset *(const std::string &id)> progressionById;
        std::function<ExercisePreset &()> currentPreset;
        std::function<void(const std::string &id)> selectProgression;
        std::function<std::vector<ExercisePreset *>()> progressions;
        std::string name;

        static Exercise of(BaseExerciseRoutine &exercise);
        static Exercise of(BaseExerciseWorkout &exercise);
    };
    struct Services {
        /// Asks with "Cancel" and "Select New Progression"; true for the latter, none when dismissed.
        std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message)> ask;
        std::function<void()> close;
    };

    ProgressionSelectionPageViewModel(Exercise exercise, bool confirmMode, Services services, QObject *parent = nullptr);

    bool confirmMode() const { return m_confirmMode; }
    QString exerciseName() const { return QString::fromStdString(m_exercise.name); }
    QVariantList progressions() const;
    bool canSave() const { return m_temp != m_exercise.selectedProgressionId(); }
    QString selectedPresetId() const;
    QString selectedPresetName() const;

    /// A tap on a progression.
    Q_INVOKABLE void select(const QString &progressionId);
    /// Writes the temporary choice and closes.
    Q_INVOKABLE void save();
    /// Back navigation: asks first in confirm mode while the choice differs; always closes.
    Q_INVOKABLE void leave();

    /// The last question's completion, for callers that wait.
    QFuture<void> lastLeave() const { return m_lastLeave; }

signals:
    void choiceChanged();

private:
    ExercisePreset &selectedPreset() const;
    void selectProgression();
    void close();

    Exercise m_exercise;
    bool m_confirmMode;
    Services m_services;
    std::optional<std::string> m_temp;
    QFuture<void> m_lastLeave;
};

} // namespace movara
