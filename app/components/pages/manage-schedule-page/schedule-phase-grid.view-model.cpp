#include "components/pages/manage-schedule-page/schedule-phase-grid.view-model.h"

#include "blocs/program-page.state.h"
#include "i18n/translations.generated.h"
#include "models/schedule/local-calendar.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

namespace movara {

namespace {

QString gridDayLabel(const QString &name)
{
    return name.left(2).toUpper();
}

/// The position of the day in the combined day list, found by its day id: copies of the list keep no
/// object identity.
std::optional<int64_t> combinedPosition(const std::vector<ScheduleEntry> &combined, const ScheduleEntry &day)
{
    if (!day.dayId)
        return std::nullopt;
    const auto found = std::find_if(combined.begin(), combined.end(),
                                    [&](const ScheduleEntry &other) { return other.dayId == day.dayId; });
    if (found == combined.end())
        return std::nullopt;
    return static_cast<int64_t>(found - combined.begin());
}

QString cellColor(const ScheduleEntry *day, const std::optional<int64_t> &dateMs, int64_t nowMs)
{
    if (!day)
        return QStringLiteral("background05");
    const bool hasWorkout = day->workoutId && !day->workoutId->empty();
    if (hasWorkout && day->routineId)
        return day->isMissed == true ? QStringLiteral("error") : QStringLiteral("success");
    if (!day->routineId) {
        if (dateMs && localCalendar::daysBetween(*dateMs, nowMs) > 0)
            return QStringLiteral("background05");
        return QStringLiteral("foreground");
    }
    if (day->isOffDay == true)
        return QStringLiteral("primaryAccentDark");
    return QStringLiteral("primaryAccent");
}

} // namespace

SchedulePhaseGridViewModel::SchedulePhaseGridViewModel(ProgramPageState &state, Services services, Inputs inputs,
                                                       QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_services(std::move(services)), m_inputs(std::move(inputs))
{
    auto *days = Texts::instance().program()->weekdays();
    m_weekdayLabels = {gridDayLabel(days->monday()),   gridDayLabel(days->tuesday()), gridDayLabel(days->wednesday()),
                       gridDayLabel(days->thursday()), gridDayLabel(days->friday()),  gridDayLabel(days->saturday()),
                       gridDayLabel(days->sunday())};
    m_cells = computeCells();
}

void SchedulePhaseGridViewModel::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    refresh();
}

void SchedulePhaseGridViewModel::refresh()
{
    setCells(computeCells());
    emit changed();
}

SchedulePhase *SchedulePhaseGridViewModel::phase() const
{
    return m_inputs.phase ? m_inputs.phase() : nullptr;
}

int SchedulePhaseGridViewModel::startedWeekDay() const
{
    return m_inputs.startDateMs ? localCalendar::weekday(*m_inputs.startDateMs) : 0;
}

bool SchedulePhaseGridViewModel::showWeekdayRow() const
{
    const SchedulePtr schedule = m_state.schedule();
    return !(schedule && schedule->isTemplate == true);
}

bool SchedulePhaseGridViewModel::showRemoveArea() const
{
    return m_isDragging && m_state.editMode();
}

std::vector<SchedulePhaseGridCell> SchedulePhaseGridViewModel::computeCells() const
{
    std::vector<SchedulePhaseGridCell> cells;
    const SchedulePhase *shown = phase();
    if (!shown)
        return cells;
    const SchedulePtr schedule = m_state.schedule();
    const bool isTemplate = schedule && schedule->isTemplate == true;
    const int64_t now = m_services.nowMs();
    const int s = startedWeekDay();
    const int n = static_cast<int>(shown->schedule.size());
    const int total = s + n + ((7 - (s + n) % 7) % 7);
    for (int i = 0; i < total; ++i) {
        SchedulePhaseGridCell cell;
        const int d = i - s;
        const ScheduleEntry *day = d >= 0 && d < n ? &shown->schedule[static_cast<size_t>(d)] : nullptr;
        if (day)
            cell.day = d;
        if (m_inputs.startDateMs)
            cell.dateMs = localCalendar::addDays(*m_inputs.startDateMs, d);
        cell.isCurrentDay = day && day->dayId && m_inputs.currentDayId && *day->dayId == *m_inputs.currentDayId;
        cell.color = cellColor(day, cell.dateMs, now);
        if (isTemplate) {
            cell.label = Texts::instance().program()->day() + QLatin1Char(' ') + QString::number(i + 1);
        } else if (!cell.dateMs) {
            cell.label = m_weekdayLabels[i % 7];
        } else {
            const QDate date = QDateTime::fromMSecsSinceEpoch(*cell.dateMs).date();
            cell.label = date.day() == 1 ? QStringLiteral("%1.%2.").arg(date.day()).arg(date.month())
                                         : QStringLiteral("%1.").arg(date.day());
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void SchedulePhaseGridViewModel::setCells(std::vector<SchedulePhaseGridCell> cells)
{
    const int before = static_cast<int>(m_cells.size());
    const int after = static_cast<int>(cells.size());
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_cells = std::move(cells);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_cells = std::move(cells);
        endRemoveRows();
    } else {
        m_cells = std::move(cells);
    }
    if (!m_cells.empty())
        emit dataChanged(index(0), index(static_cast<int>(m_cells.size()) - 1));
}

int SchedulePhaseGridViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant SchedulePhaseGridViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_cells.size()))
        return {};
    const int row = index.row();
    const SchedulePhaseGridCell &cell = m_cells[static_cast<size_t>(row)];
    const SchedulePhase *shown = phase();
    const ScheduleEntry *day = cell.day && shown ? &shown->schedule[static_cast<size_t>(*cell.day)] : nullptr;
    // During a drag the target shows the dragged day and the source the target's, both faded: the swap's
    // preview.
    std::optional<SchedulePhaseGridCell> preview;
    if (m_hoverCell && *m_hoverCell == row && m_hoverSource)
        preview = m_hoverSource->m_cells.at(static_cast<size_t>(m_hoverSourceCell));
    else if (m_hoverCell && m_hoverSource == this && m_hoverSourceCell == row)
        preview = m_cells.at(static_cast<size_t>(*m_hoverCell));
    switch (role) {
    case ColorRole: return cell.color;
    case FadedRole: return false;
    case LabelRole: return cell.label;
    case IsCurrentDayRole: return cell.isCurrentDay;
    case HasDayRole: return cell.day.has_value();
    case DayIndexRole: return cell.day.value_or(-1);
    case RemovableRole: return m_inputs.editable && day && day->routineId.has_value();
    case DraggableRole: return m_inputs.editable && day != nullptr;
    case PreviewingRole: return preview.has_value();
    case PreviewColorRole: return preview ? preview->color : cell.color;
    case PreviewLabelRole: return preview ? preview->label : cell.label;
    default: return {};
    }
}

QHash<int, QByteArray> SchedulePhaseGridViewModel::roleNames() const
{
    return {{ColorRole, "color"},
            {FadedRole, "faded"},
            {LabelRole, "label"},
            {IsCurrentDayRole, "isCurrentDay"},
            {HasDayRole, "hasDay"},
            {DayIndexRole, "dayIndex"},
            {RemovableRole, "removable"},
            {DraggableRole, "draggable"},
            {PreviewingRole, "previewing"},
            {PreviewColorRole, "previewColor"},
            {PreviewLabelRole, "previewLabel"}};
}

DraggedScheduleEntry SchedulePhaseGridViewModel::payloadOf(int cell, bool isCopy) const
{
    DraggedScheduleEntry payload;
    payload.isCopy = isCopy;
    const SchedulePhase *shown = phase();
    if (cell < 0 || cell >= static_cast<int>(m_cells.size()) || !m_cells[static_cast<size_t>(cell)].day || !shown)
        return payload;
    payload.entry = shown->schedule[static_cast<size_t>(*m_cells[static_cast<size_t>(cell)].day)];
    payload.index = cell;
    return payload;
}

void SchedulePhaseGridViewModel::tap(int cell)
{
    const SchedulePhase *shown = phase();
    if (cell < 0 || cell >= static_cast<int>(m_cells.size()) || !shown)
        return;
    const auto &day = m_cells[static_cast<size_t>(cell)].day;
    if (!day || !m_services.onDayTap)
        return;
    // The handler may change the schedule and so this grid's days: it gets its own copy of the day.
    const ScheduleEntry tapped = shown->schedule[static_cast<size_t>(*day)];
    m_services.onDayTap(tapped, *day);
}

void SchedulePhaseGridViewModel::removeDay(int cell)
{
    SchedulePhase *shown = phase();
    if (!m_inputs.editable || !shown || cell < 0 || cell >= static_cast<int>(m_cells.size()))
        return;
    const auto &day = m_cells[static_cast<size_t>(cell)].day;
    if (!day || !shown->schedule[static_cast<size_t>(*day)].routineId)
        return;
    shown->schedule[static_cast<size_t>(*day)] = ScheduleEntry();
    notifyState();
}

void SchedulePhaseGridViewModel::beginDrag(int cell)
{
    m_dragCell = cell;
    m_dragIsCopy = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    m_isDragging = true;
    emit draggingChanged();
}

void SchedulePhaseGridViewModel::endDrag(bool dropped)
{
    log().fine(dropped ? "COMPLETED" : "CANCELED");
    m_isDragging = false;
    m_dragCell = -1;
    setHover(std::nullopt, nullptr, -1);
    emit draggingChanged();
}

void SchedulePhaseGridViewModel::setHover(std::optional<int> cell, QPointer<SchedulePhaseGridViewModel> source,
                                          int sourceCell)
{
    const QPointer<SchedulePhaseGridViewModel> oldSource = m_hoverSource;
    m_hoverCell = cell;
    m_hoverSource = source;
    m_hoverSourceCell = sourceCell;
    if (!m_cells.empty())
        emit dataChanged(index(0), index(static_cast<int>(m_cells.size()) - 1),
                         {PreviewingRole, PreviewColorRole, PreviewLabelRole});
    if (oldSource && oldSource != this)
        emit oldSource->dataChanged(oldSource->index(0), oldSource->index(oldSource->rowCount() - 1),
                                    {PreviewingRole, PreviewColorRole, PreviewLabelRole});
}

void SchedulePhaseGridViewModel::hoverEnter(int cell, QObject *source, int sourceCell)
{
    auto *grid = qobject_cast<SchedulePhaseGridViewModel *>(source);
    if (!grid || cell < 0 || cell >= static_cast<int>(m_cells.size()) || sourceCell < 0
        || sourceCell >= grid->rowCount() || (grid == this && cell == sourceCell) || m_hoverCell)
        return;
    log().fine("SET CURRENT TARGET " + m_cells[static_cast<size_t>(cell)].label.toStdString());
    setHover(cell, grid, sourceCell);
}

void SchedulePhaseGridViewModel::hoverLeave(int cell)
{
    if (m_hoverCell == cell)
        setHover(std::nullopt, nullptr, -1);
}

void SchedulePhaseGridViewModel::drop(int cell, QObject *source, int sourceCell)
{
    auto *grid = qobject_cast<SchedulePhaseGridViewModel *>(source);
    if (!grid)
        return;
    // Read at the drop: a Shift pressed or released during the drag counts as the user sees it now.
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    dropPayload(cell, grid->payloadOf(sourceCell, grid->m_dragIsCopy), shift);
}

void SchedulePhaseGridViewModel::dropRoutine(int cell, const QString &routineId)
{
    if (routineId.isEmpty())
        return;
    DraggedScheduleEntry payload;
    payload.entry.routineId = routineId.toStdString();
    dropPayload(cell, payload, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
}

bool SchedulePhaseGridViewModel::dropPayload(int cell, const DraggedScheduleEntry &payload, bool shiftHeld)
{
    SchedulePhase *shown = phase();
    const SchedulePtr schedule = m_state.schedule();
    if (!shown || !schedule || cell < 0 || cell >= static_cast<int>(m_cells.size()) || !m_cells[static_cast<size_t>(cell)].day)
        return false;
    const int s = startedWeekDay();
    auto &days = shown->schedule;
    const size_t target = static_cast<size_t>(*m_cells[static_cast<size_t>(cell)].day);
    const ScheduleEntry &e = days[target];
    const ScheduleEntry &g = payload.entry;
    auto *texts = Texts::instance().program()->editSchedulePage();
    const auto refuse = [this](const QString &message) {
        setHover(std::nullopt, nullptr, -1);
        if (m_services.showSnackbar)
            m_services.showSnackbar(message);
        return false;
    };
    if (schedule->isPersonalProgram()) {
        const auto combined = schedule->combinedSchedule();
        const int64_t k = schedule->daysSinceStarted;
        const auto targetPosition = combinedPosition(combined, e);
        if (!targetPosition || *targetPosition < k)
            return refuse(texts->cannotMoveToBeforeCurrentDay());
        if (const auto sourcePosition = combinedPosition(combined, g); sourcePosition && *sourcePosition < k)
            return refuse(texts->cannotMoveDaysFromBeforeCurrentDay());
    }
    // A day of another grid carries a cell position of that grid: it may only land where both days are known
    // to share a phase, or it would overwrite an unrelated day here.
    if (payload.index ? (!g.phaseIndex || !e.phaseIndex || *g.phaseIndex != *e.phaseIndex)
                      : (g.phaseIndex && e.phaseIndex && *g.phaseIndex != *e.phaseIndex))
        return refuse(texts->cannotMoveDaysBetweenPhases());
    std::optional<size_t> source;
    if (payload.index) {
        const int j = *payload.index - s;
        if (j < 0 || j >= static_cast<int>(days.size()) || days[static_cast<size_t>(j)].dayId != g.dayId)
            return refuse(texts->cannotMoveDaysBetweenPhases());
        source = static_cast<size_t>(j);
    }
    if (shiftHeld) {
        days[target].routineId = g.routineId;
        days[target].isOffDay = g.isOffDay;
    } else {
        ScheduleEntry replaced = days[target];
        days[target] = g;
        if (source)
            days[*source] = std::move(replaced);
    }
    setHover(std::nullopt, nullptr, -1);
    notifyState();
    return true;
}

void SchedulePhaseGridViewModel::dropOnRemoveArea(int sourceCell)
{
    dropPayloadOnRemoveArea(payloadOf(sourceCell, m_dragIsCopy));
}

void SchedulePhaseGridViewModel::dropPayloadOnRemoveArea(const DraggedScheduleEntry &payload)
{
    SchedulePhase *shown = phase();
    if (!payload.index) {
        log().warning("Index is null");
        return;
    }
    if (payload.isCopy || !shown)
        return;
    const int d = *payload.index - startedWeekDay();
    if (d < 0 || d >= static_cast<int>(shown->schedule.size()))
        return;
    shown->schedule[static_cast<size_t>(d)] = ScheduleEntry();
    // The page hears of it like of every other edit, so that leaving asks about the change.
    notifyState();
}

void SchedulePhaseGridViewModel::notifyState()
{
    m_state.notifyListeners();
    // A grid that nobody rebuilds from the state (a stand-alone one) shows the change itself.
    refresh();
}

} // namespace movara
