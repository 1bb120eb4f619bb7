#pragma once

#include "components/pages/manage-schedule-page/dragged-schedule-entry.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ProgramPageState;
class SchedulePhase;

/// One cell of a phase grid: a day of the phase or a filler that completes a week row.
struct SchedulePhaseGridCell {
    /// The day's index within the phase; none for a filler.
    std::optional<int> day;
    /// Local time of the cell's date; none without a start date.
    std::optional<int64_t> dateMs;
    /// The colour token (Theme's name) and whether it is drawn at half opacity.
    QString color;
    QString label;
    bool isCurrentDay = false;
};

/// The days of one phase as week rows, Monday first, for the schedule views: the colour and label of each
/// day, the tap on a day, and while editable the swap, copy and removal of days by drag and drop and by the
/// remove badge. Changes go into the phase's days of the page state's working schedule, which is notified.
class SchedulePhaseGridViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule view makes its phase grids.")
    Q_PROPERTY(bool showWeekdayRow READ showWeekdayRow NOTIFY changed)
    /// "MO" to "SU".
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY draggingChanged)
    /// The remove area and the Shift hint: a drag of this grid while the page is in edit mode.
    Q_PROPERTY(bool showRemoveArea READ showRemoveArea NOTIFY draggingChanged)
    Q_PROPERTY(int rowCount READ weekRows NOTIFY changed)
public:
    enum Role {
        ColorRole = Qt::UserRole + 1,
        FadedRole,
        LabelRole,
        IsCurrentDayRole,
        HasDayRole,
        DayIndexRole,
        /// The remove badge may show.
        RemovableRole,
        /// A drag source and drop target.
        DraggableRole,
        /// The cell shows another day's look, faded, during a drag.
        PreviewingRole,
        PreviewColorRole,
        PreviewLabelRole,
    };
    Q_ENUM(Role)

    struct Inputs {
        /// The phase shown; asked each time, since the phase list may have moved.
        std::function<SchedulePhase *()> phase;
        bool editable = false;
        /// Local time of the phase's first day; none for templates and schedules not started.
        std::optional<int64_t> startDateMs;
        std::optional<std::string> currentDayId;
    };
    struct Services {
        std::function<int64_t()> nowMs;
        std::function<void(const QString &message)> showSnackbar;
        /// A tap on a day: the day and its index within the phase.
        std::function<void(const ScheduleEntry &day, int dayIndex)> onDayTap;
    };

    SchedulePhaseGridViewModel(ProgramPageState &state, Services services, Inputs inputs, QObject *parent = nullptr);

    /// New inputs from the view: the cells are computed again.
    void setInputs(Inputs inputs);
    /// The days or the schedule changed: the cells are computed again.
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showWeekdayRow() const;
    QStringList weekdayLabels() const { return m_weekdayLabels; }
    bool editable() const { return m_inputs.editable; }
    bool isDragging() const { return m_isDragging; }
    bool showRemoveArea() const;
    int weekRows() const { return static_cast<int>(m_cells.size()) / 7; }
    /// The column of the phase's first day: 0 for Monday, 0 without a start date.
    int startedWeekDay() const;
    const std::vector<SchedulePhaseGridCell> &cells() const { return m_cells; }
    /// The payload of a drag that starts at the cell.
    DraggedScheduleEntry payloadOf(int cell, bool isCopy) const;

    Q_INVOKABLE void tap(int cell);
    /// The remove badge: the day becomes an empty rest day with a new day id.
    Q_INVOKABLE void removeDay(int cell);
    /// A drag starts at the cell; Shift held now makes it a copy for the remove area.
    Q_INVOKABLE void beginDrag(int cell);
    Q_INVOKABLE void endDrag(bool dropped);
    /// A dragged day of `source` (this grid or another) is over the cell.
    Q_INVOKABLE void hoverEnter(int cell, QObject *source, int sourceCell);
    Q_INVOKABLE void hoverLeave(int cell);
    /// A day of `source` dropped on the cell; Shift is read now, at the drop.
    Q_INVOKABLE void drop(int cell, QObject *source, int sourceCell);
    /// A routine of the library dropped on the cell: a new day with the routine, from no cell of any grid.
    Q_INVOKABLE void dropRoutine(int cell, const QString &routineId);
    /// A drag of this grid dropped on its remove area.
    Q_INVOKABLE void dropOnRemoveArea(int sourceCell);

    /// The drop with the Shift state given; false when it was refused (the snack bar says why).
    bool dropPayload(int cell, const DraggedScheduleEntry &payload, bool shiftHeld);
    /// The remove-area drop of a payload.
    void dropPayloadOnRemoveArea(const DraggedScheduleEntry &payload);

signals:
    void changed();
    void draggingChanged();

private:
    SchedulePhase *phase() const;
    std::vector<SchedulePhaseGridCell> computeCells() const;
    void setCells(std::vector<SchedulePhaseGridCell> cells);
    void setHover(std::optional<int> cell, QPointer<SchedulePhaseGridViewModel> source, int sourceCell);
    void notifyState();

    ProgramPageState &m_state;
    Services m_services;
    Inputs m_inputs;
    QStringList m_weekdayLabels;
    std::vector<SchedulePhaseGridCell> m_cells;
    bool m_isDragging = false;
    bool m_dragIsCopy = false;
    int m_dragCell = -1;
    /// The cell a dragged day is over, and where that day came from.
    std::optional<int> m_hoverCell;
    QPointer<SchedulePhaseGridViewModel> m_hoverSource;
    int m_hoverSourceCell = -1;
};

} // namespace movara
