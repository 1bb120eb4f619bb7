#pragma once

#include "blocs/routine-page.state.h"
#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/nested-reorderable-exercise-list.component.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// The routine page state behind the debug page of the exercise views: a fixture routine in a fixture
/// program with evolutions, loaded from no back end.
class ExerciseViewsGalleryState : public QObject, private IProgramPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *pageState READ pageState CONSTANT)
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise CONSTANT)
    Q_PROPERTY(movara::NestedReorderableExerciseListModel *exerciseList READ exerciseList CONSTANT)
public:
    explicit ExerciseViewsGalleryState(QObject *parent = nullptr);
    ~ExerciseViewsGalleryState() override;

    QObject *pageState() const { return m_state.get(); }
    ExerciseHandle exercise() const { return m_exercise; }
    NestedReorderableExerciseListModel *exerciseList() const { return m_exerciseList; }

private:
    SchedulePtr schedule() const override { return m_schedule; }
    bool isProvisional() const override { return true; }
    QFuture<SchedulePtr> updateSchedule() override { return QtFuture::makeReadyFuture(SchedulePtr()); }
    void initSchedule(const SchedulePtr &) override {}
    void notifyListeners() override {}

    SchedulePtr m_schedule;
    ExerciseHandle m_exercise;
    std::unique_ptr<RoutinePageState> m_state;
    ExerciseRoutineList m_exerciseListRecords;
    NestedReorderableExerciseListModel *m_exerciseList = nullptr;
};

} // namespace movara
