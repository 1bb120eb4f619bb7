#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/muscle-group-sheet.look.h"
#include "models/content/routine-workout/workout.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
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

/// What the sheet of one muscle group of a performed workout shows.
MuscleGroupSheetLook workoutLogSheetLook(Workout &workout, const std::string &muscleGroup);

/// The trained and stretched muscles of a performed workout: a muscle map whose state is made anew for every
/// workout it is given (so filter and selection start over), and the sheet of a tapped muscle group.
class WorkoutLogAnatomyViewModel : public MuscleGroupSheetHost {
    Q_OBJECT
    QML_ELEMENT
    /// The shown workout in its JSON form, as the log page binds it.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY workoutJsonChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(movara::anatomy::AnatomyViewState *state READ state NOTIFY stateChanged)
public:
    explicit WorkoutLogAnatomyViewModel(QObject *parent = nullptr);
    ~WorkoutLogAnatomyViewModel() override;

    /// Builds the volumes and a new state; none (or a workout without exercises) shows nothing.
    void setWorkout(const std::optional<Workout> &workout);
    Q_INVOKABLE void setWorkoutJson(const QVariant &workoutJson);
    QVariant workoutJson() const { return m_workoutJson; }

    bool isEmpty() const { return !m_state; }
    anatomy::AnatomyViewState *state() const { return m_state; }

signals:
    void workoutJsonChanged();
    void stateChanged();

protected:
    MuscleGroupSheetLook sheetLook(const std::optional<std::string> &muscleGroup) override;

private:
    QVariant m_workoutJson;
    std::optional<Workout> m_workout;
    QPointer<anatomy::AnatomyViewState> m_state;
};

} // namespace movara
