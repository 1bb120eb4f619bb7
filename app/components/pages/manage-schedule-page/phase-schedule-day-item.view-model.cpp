#include "components/pages/manage-schedule-page/phase-schedule-day-item.view-model.h"

#include "blocs/phase-schedule-builder.state.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "components/pages/manage-schedule-page/dragged-routine-from-day.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

auto *dayItemTexts()
{
    return Texts::instance().program()->editSchedulePage()->phaseScheduleBuilder();
}

/// The routine a library row carries: the coach libraries' payload, or the plain list's map.
std::optional<std::string> dayItemLibraryRoutineId(const QVariant &payload)
{
    QString id;
    if (payload.canConvert<coaching::DraggedScheduleEntry>() && payload.metaType() == QMetaType::fromType<coaching::DraggedScheduleEntry>())
        id = payload.value<coaching::DraggedScheduleEntry>().workoutId;
    else if (payload.typeId() == QMetaType::QVariantMap)
        id = payload.toMap().value(QStringLiteral("workoutId")).toString();
    if (id.isEmpty())
        return std::nullopt;
    return id.toStdString();
}

} // namespace

PhaseScheduleDayItemViewModel::PhaseScheduleDayItemViewModel(PhaseScheduleBuilderState &builder, int dayIndex,
                                                             Services services, QObject *parent)
    : QObject(parent), m_builder(builder), m_dayIndex(dayIndex), m_services(std::move(services))
{
    connect(&builder, &PhaseScheduleBuilderState::changed, this, &PhaseScheduleDayItemViewModel::changed);
}

PhaseScheduleDayItemViewModel::~PhaseScheduleDayItemViewModel() = default;

QString PhaseScheduleDayItemViewModel::dayLabel() const
{
    return dayItemTexts()->day(m_dayIndex + 1);
}

bool PhaseScheduleDayItemViewModel::hasRoutine() const
{
    return m_builder.getExerciseDragListStateForDay(m_dayIndex) != nullptr;
}

QString PhaseScheduleDayItemViewModel::routineName() const
{
    const auto routine = m_builder.routineForDay(m_dayIndex);
    if (!routine)
        return {};
    const std::string name = routine->localizedName();
    return name.empty() ? dayItemTexts()->workout() : QString::fromStdString(name);
}

bool PhaseScheduleDayItemViewModel::isNew() const
{
    const ScheduleEntry *entry = m_builder.entry(m_dayIndex);
    return entry && m_builder.isRoutineNewlyCreated(entry->routineId);
}

EditExerciseDragListModel *PhaseScheduleDayItemViewModel::listModel()
{
    ExerciseDragListState *state = m_builder.getExerciseDragListStateForDay(m_dayIndex);
    if (state != m_listState.data()) {
        // The old model goes with the views that still show it.
        if (m_listModel)
            m_listModel->deleteLater();
        m_listModel = state ? new EditExerciseDragListModel(state, false, false, this) : nullptr;
        m_listState = state;
    }
    return m_listModel.data();
}

QVariant PhaseScheduleDayItemViewModel::dragPayload() const
{
    DraggedRoutineFromDay payload;
    payload.fromDayIndex = m_dayIndex;
    return QVariant::fromValue(payload);
}

void PhaseScheduleDayItemViewModel::markShown(QObject *item)
{
    m_builder.setDayContext(item);
}

std::optional<int> PhaseScheduleDayItemViewModel::fromDay(const QVariant &payload) const
{
    if (payload.metaType() != QMetaType::fromType<DraggedRoutineFromDay>())
        return std::nullopt;
    const int from = payload.value<DraggedRoutineFromDay>().fromDayIndex;
    return from == m_dayIndex ? std::nullopt : std::optional(from);
}

bool PhaseScheduleDayItemViewModel::accepts(const QVariant &payload) const
{
    if (fromDay(payload))
        return true;
    // A day with a routine takes exercises through its own list, and no routines from the library.
    return !hasRoutine() && (dayItemLibraryRoutineId(payload) || dragListLibraryPayload(payload));
}

void PhaseScheduleDayItemViewModel::drop(const QVariant &payload)
{
    if (!accepts(payload))
        return;
    if (const auto from = fromDay(payload)) {
        // Shift is read now, at the drop, not from the page's last key event.
        if (m_services.isShiftHeld && m_services.isShiftHeld())
            m_builder.copyRoutineToDay(*from, m_dayIndex);
        else
            m_builder.moveRoutineToDay(*from, m_dayIndex);
        return;
    }
    if (const auto routineId = dayItemLibraryRoutineId(payload)) {
        leaveRunning(this, m_builder.setRoutineForDayFromDrag(m_dayIndex, *routineId), "Placing a library routine");
        return;
    }
    if (const auto exercise = dragListLibraryPayload(payload)) {
        auto work = [builder = &m_builder, day = m_dayIndex, dragged = *exercise] { return builder->addExerciseToDay(day, dragged); };
        leaveRunning(this, m_services.showSpinnerWhile ? m_services.showSpinnerWhile(work) : work(), "Adding an exercise to a day");
    }
}

bool PhaseScheduleDayItemViewModel::acceptsListExercise(QObject *list) const
{
    const auto *model = qobject_cast<EditExerciseDragListModel *>(list);
    return !hasRoutine() && model && model->draggedExercise();
}

void PhaseScheduleDayItemViewModel::dropListExercise(QObject *list)
{
    const auto *model = qobject_cast<EditExerciseDragListModel *>(list);
    if (hasRoutine() || !model)
        return;
    const auto dragged = model->draggedExercise();
    if (!dragged || !dragged->exercise)
        return;
    // Only the exercise travels: the day it came from keeps it.
    DraggedExercise copy{dragged->exercise, nullptr, std::nullopt, std::nullopt};
    leaveRunning(this, m_builder.addExerciseToDay(m_dayIndex, copy), "Adding an exercise to a day");
}

void PhaseScheduleDayItemViewModel::edit()
{
    const auto routine = m_builder.routineForDay(m_dayIndex);
    if (!routine || !m_services.openRoutineEditor)
        return;
    auto shown = std::make_shared<Routine>(*routine);
    whenDone(
        this, m_services.openRoutineEditor(shown),
        [this](const std::shared_ptr<Routine> &edited) {
            if (edited)
                m_builder.updateRoutineFromEdit(m_dayIndex, *edited);
        },
        [](const std::exception &error) { log().warning(std::string("The routine editor failed: ") + error.what()); });
}

void PhaseScheduleDayItemViewModel::remove()
{
    m_builder.removeRoutineFromDay(m_dayIndex);
}

} // namespace movara
