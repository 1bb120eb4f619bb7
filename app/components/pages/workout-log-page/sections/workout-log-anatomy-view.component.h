#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "models/content/routine-workout/workout.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;

/// The sets that count for an exercise's muscles: its completed sets.
int64_t workoutLogCompletedSetCount(const BaseExerciseWorkout &exercise);

/// The four muscle-group lists of an exercise's effective preset, each spread over its specific names;
/// in the order primary, primary-stretched, secondary, secondary-stretched.
std::array<std::vector<std::string>, 4> workoutLogMuscleGroupsOf(BaseExerciseWorkout &exercise);

/// Completed sets per muscle group of a performed workout, by kind. Every group of an exercise enters its
/// map, with 0 when the exercise has no completed set; a name listed twice counts twice.
struct WorkoutLogVolumes {
    anatomy::MuscleGroupVolume primary;
    anatomy::MuscleGroupVolume primaryStretched;
    anatomy::MuscleGroupVolume secondary;
    anatomy::MuscleGroupVolume secondaryStretched;

    static WorkoutLogVolumes of(Workout &workout);
    bool isEmpty() const;
    bool hasTrained() const { return !primary.empty() || !secondary.empty(); }
    bool hasStretched() const { return !primaryStretched.empty() || !secondaryStretched.empty(); }
};

/// What one muscle group's sheet counts: per kind, the completed sets of the exercises that name the group
/// and those exercises in workout order (an exercise may count in several kinds).
struct MuscleGroupSheetCounts {
    struct Kind {
        int64_t sets = 0;
        std::vector<const BaseExerciseWorkout *> exercises;
    };
    /// Primary, secondary, primary-stretched, secondary-stretched: the sheet's order.
    std::array<Kind, 4> kinds;

    static MuscleGroupSheetCounts of(Workout &workout, const std::string &muscleGroup);
    /// Primary plus half the secondary sets, halves rounded away from zero; none without either.
    std::optional<int64_t> setsTrained() const;
    std::optional<int64_t> setsStretched() const;
    bool hasNoExercises() const;
};

/// The name of a muscle group in the current language, else the fallback text.
QString muscleGroupDisplayName(const std::string &muscleGroup);

/// One exercise row of a muscle-group sheet.
class TrainedExerciseLook {
    Q_GADGET
    QML_VALUE_TYPE(trainedExerciseLook)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// "3 sets".
    Q_PROPERTY(QString setsText MEMBER setsText CONSTANT)
    Q_PROPERTY(QUrl previewUrl MEMBER previewUrl CONSTANT)
    Q_PROPERTY(bool hasTutor MEMBER hasTutor CONSTANT)
    Q_PROPERTY(movara::ExerciseHandle exercise MEMBER exercise CONSTANT)
public:
    QString name;
    QString setsText;
    QUrl previewUrl;
    bool hasTutor = false;
    ExerciseHandle exercise;

    bool operator==(const TrainedExerciseLook &) const = default;
};

/// One kind's section of a muscle-group sheet.
class MuscleGroupSheetSectionLook {
    Q_GADGET
    QML_VALUE_TYPE(muscleGroupSheetSectionLook)
    /// "3 Sets Primary Volume".
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    /// TrainedExerciseLook values.
    Q_PROPERTY(QVariantList exercises MEMBER exercises CONSTANT)
public:
    QString heading;
    QVariantList exercises;

    bool operator==(const MuscleGroupSheetSectionLook &) const = default;
};

/// What the sheet of one muscle group shows.
class MuscleGroupSheetLook {
    Q_GADGET
    QML_VALUE_TYPE(muscleGroupSheetLook)
    Q_PROPERTY(QString muscleGroup MEMBER muscleGroup CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    /// "5 sets trained"; empty when nothing was trained.
    Q_PROPERTY(QString trainedText MEMBER trainedText CONSTANT)
    Q_PROPERTY(QString stretchedText MEMBER stretchedText CONSTANT)
    /// MuscleGroupSheetSectionLook values: the kinds with exercises and sets, in the sheet's order.
    Q_PROPERTY(QVariantList sections MEMBER sections CONSTANT)
    Q_PROPERTY(bool noExercises MEMBER noExercises CONSTANT)
public:
    QString muscleGroup;
    QString displayName;
    QString trainedText;
    QString stretchedText;
    QVariantList sections;
    bool noExercises = true;

    static MuscleGroupSheetLook of(Workout &workout, const std::string &muscleGroup);
    bool operator==(const MuscleGroupSheetLook &) const = default;
};

/// The trained and stretched muscles of a performed workout: a muscle map whose state is made anew for every
/// workout it is given (so filter and selection start over), and the sheet of a tapped muscle group.
class WorkoutLogAnatomyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The shown workout in its JSON form, as the log page binds it.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY workoutJsonChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(movara::anatomy::AnatomyViewState *state READ state NOTIFY stateChanged)
    Q_PROPERTY(movara::MuscleGroupSheetLook sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetChanged)
public:
    explicit WorkoutLogAnatomyViewModel(QObject *parent = nullptr);
    ~WorkoutLogAnatomyViewModel() override;

    /// Builds the volumes and a new state; none (or a workout without exercises) shows nothing.
    void setWorkout(const std::optional<Workout> &workout);
    Q_INVOKABLE void setWorkoutJson(const QVariant &workoutJson);
    QVariant workoutJson() const { return m_workoutJson; }

    bool isEmpty() const { return !m_state; }
    anatomy::AnatomyViewState *state() const { return m_state; }
    MuscleGroupSheetLook sheet() const { return m_sheet; }
    bool sheetOpen() const { return m_sheetPromise != nullptr; }

    /// Opens the sheet of the state's selected group; completes once the sheet has closed.
    QFuture<void> showSelectedMuscleGroupBottomSheet(anatomy::AnatomyViewState &state);
    /// The view reports that the sheet closed, in whatever way.
    Q_INVOKABLE void sheetClosed();

signals:
    void workoutJsonChanged();
    void stateChanged();
    void sheetChanged();
    /// The view shows the sheet now.
    void sheetRequested();

private:
    QVariant m_workoutJson;
    void onSelect(const std::optional<std::string> &muscleGroup, anatomy::AnatomyViewState &state);

    std::optional<Workout> m_workout;
    QPointer<anatomy::AnatomyViewState> m_state;
    MuscleGroupSheetLook m_sheet;
    std::unique_ptr<QPromise<void>> m_sheetPromise;
};

} // namespace movara
