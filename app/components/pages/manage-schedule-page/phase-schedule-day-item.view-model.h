#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class EditExerciseDragListModel;
class PhaseScheduleBuilderState;
class Routine;

/// One day cell of the phase schedule builder: a rest day that takes routines and exercises, or a day with
/// its routine's header and exercise list. It keeps nothing of its own: everything is read from the builder
/// at each change, and every drop and action goes to the builder.
class PhaseScheduleDayItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The phase schedule builder page makes its day cells.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-exercise-drag-list.list-model.h")
    Q_PROPERTY(int dayIndex READ dayIndex CONSTANT)
    Q_PROPERTY(bool isWeekend READ isWeekend CONSTANT)
    Q_PROPERTY(QString dayLabel READ dayLabel CONSTANT)
    Q_PROPERTY(bool hasRoutine READ hasRoutine NOTIFY changed)
    Q_PROPERTY(QString routineName READ routineName NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(movara::EditExerciseDragListModel *listModel READ listModel NOTIFY changed)
    /// What the header hands to another day when it is dragged.
    Q_PROPERTY(QVariant dragPayload READ dragPayload CONSTANT)
public:
    struct Services {
        /// Whether a Shift key is down right now.
        std::function<bool()> isShiftHeld;
        /// The full routine editor over a copy of the routine; settles with what it saved, null when left.
        std::function<QFuture<std::shared_ptr<Routine>>(const std::shared_ptr<Routine> &routine)> openRoutineEditor;
        /// Runs the drop's work under the progress dialog.
        std::function<QFuture<void>(std::function<QFuture<void>()> work)> showSpinnerWhile;
    };

    PhaseScheduleDayItemViewModel(PhaseScheduleBuilderState &builder, int dayIndex, Services services,
                                  QObject *parent = nullptr);
    ~PhaseScheduleDayItemViewModel() override;

    int dayIndex() const { return m_dayIndex; }
    bool isWeekend() const { return m_dayIndex % 7 >= 5; }
    QString dayLabel() const;
    bool hasRoutine() const;
    QString routineName() const;
    bool isNew() const;
    EditExerciseDragListModel *listModel();
    QVariant dragPayload() const;

    /// The cell is on screen: the builder's dialogs and snack bars use it while it lives.
    Q_INVOKABLE void markShown(QObject *item);
    /// A routine dragged from another day; a library row or an exercise on a rest day.
    Q_INVOKABLE bool accepts(const QVariant &payload) const;
    Q_INVOKABLE void drop(const QVariant &payload);
    /// An exercise dragged out of a day's list onto this rest day.
    Q_INVOKABLE bool acceptsListExercise(QObject *list) const;
    Q_INVOKABLE void dropListExercise(QObject *list);
    Q_INVOKABLE void edit();
    Q_INVOKABLE void remove();

signals:
    void changed();

private:
    std::optional<int> fromDay(const QVariant &payload) const;

    PhaseScheduleBuilderState &m_builder;
    int m_dayIndex;
    Services m_services;
    /// Made for the day's current list state; replaced when the day gets another.
    QPointer<EditExerciseDragListModel> m_listModel;
    QPointer<QObject> m_listState;
};

} // namespace movara
