#pragma once

#include "components/pages/workout-log-page/sections/evolution-progress-delta-calculator.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class FulfilledExerciseEvolutionsListNewModel;

/// One exercise's row of the evolution progress section.
class EvolutionAdvanceRowLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionAdvanceRowLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// "+15%".
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    /// The bar's value, 0 to 1.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    /// Empty when the row has no mastery line.
    Q_PROPERTY(QString masteryLabel MEMBER masteryLabel CONSTANT)
    /// Empty without a preview.
    Q_PROPERTY(QUrl previewUrl MEMBER previewUrl CONSTANT)
public:
    QString title;
    QString badge;
    double progress = 0;
    QString masteryLabel;
    QUrl previewUrl;

    static EvolutionAdvanceRowLook of(const EvolutionExerciseAdvance &advance);
    bool operator==(const EvolutionAdvanceRowLook &) const = default;
};

/// One category's part of the evolution progress section.
class EvolutionCategoryLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionCategoryLook)
    /// "Push Progress".
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    /// EvolutionAdvanceRowLook values.
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
public:
    QString heading;
    QVariantList rows;

    bool operator==(const EvolutionCategoryLook &) const = default;
};

/// How far a workout of a program moved the program's exercises towards mastery. Computed once, when it gets
/// its workout, from the schedule and the snapshot taken as the workout finished; later changes of the
/// schedule leave it as it is. Absent without a program, without a snapshot (after a restart) or when
/// nothing advanced.
class EvolutionProgressDeltaOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The shown workout in its JSON form, as the log page binds it.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY workoutJsonChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    /// EvolutionCategoryLook values.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
public:
    explicit EvolutionProgressDeltaOverviewModel(QObject *parent = nullptr);

    void setWorkout(const std::optional<Workout> &workout);
    Q_INVOKABLE void setWorkoutJson(const QVariant &workoutJson);
    QVariant workoutJson() const { return m_workoutJson; }
    /// For previews: the advances of a schedule in its JSON form over the progress before the workout
    /// ("exerciseEvolutionProgresses" as the snapshot keeps it).
    Q_INVOKABLE void setPreviewJson(const QVariant &scheduleJson, const QVariant &progressBefore);

    bool isEmpty() const { return !m_advances || m_advances->empty(); }
    QVariantList categories() const;
    const std::optional<std::vector<EvolutionCategoryAdvance>> &advances() const { return m_advances; }

signals:
    void workoutJsonChanged();
    void changed();

private:
    QVariant m_workoutJson;
    void compute(const std::string &workoutId, const std::string &programId);
    void store(const SequentialSchedule &schedule, const std::string &workoutId);

    std::optional<std::string> m_workoutId;
    std::optional<std::vector<EvolutionCategoryAdvance>> m_advances;
};

/// The evolutions of the workout's program that this workout made fulfilled, in the program's list of
/// updates restricted to them. Follows every change of the cached schedules while shown: an evolution
/// applied since drops out.
class NewlyFulfilledEvolutionsOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h")
    /// The shown workout in its JSON form, as the log page binds it.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY workoutJsonChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(movara::FulfilledExerciseEvolutionsListNewModel *list READ list CONSTANT)
public:
    /// Applies an evolution of the program; true when it was applied.
    using ExecuteEvolution = std::function<QFuture<bool>(const SchedulePtr &schedule, const std::string &evolutionId)>;

    explicit NewlyFulfilledEvolutionsOverviewModel(QObject *parent = nullptr);
    ~NewlyFulfilledEvolutionsOverviewModel() override;

    /// How every overview of the process applies; none leaves "Progress" without effect.
    static void installExecuteEvolution(ExecuteEvolution execute);

    void setWorkout(const std::optional<Workout> &workout);
    Q_INVOKABLE void setWorkoutJson(const QVariant &workoutJson);
    QVariant workoutJson() const { return m_workoutJson; }

    bool isEmpty() const { return m_evolutionIds.empty(); }
    FulfilledExerciseEvolutionsListNewModel *list() const { return m_list; }

signals:
    void workoutJsonChanged();
    void changed();

private:
    QVariant m_workoutJson;
    void rebuild();

    std::optional<std::string> m_workoutId;
    std::optional<std::string> m_programId;
    std::vector<std::string> m_evolutionIds;
    FulfilledExerciseEvolutionsListNewModel *m_list = nullptr;
    QMetaObject::Connection m_scheduleConnection;
};

/// Of the schedule's evolutions that were not fulfilled before the workout, those fulfilled now (met and not
/// applied yet), in the schedule's order.
std::vector<ExerciseEvolutionNew> newlyFulfilledEvolutions(const Schedule &schedule, const std::string &workoutId,
                                                           const EvolutionProgressDeltaState &snapshots);

} // namespace movara
