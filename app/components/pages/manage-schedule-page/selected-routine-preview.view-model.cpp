#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"

#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/translations.generated.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"

namespace movara {

bool adaptiveSheetIsBottomSheet(double windowWidth)
{
    return breakpoints::isMediumScreen(windowWidth);
}

SelectedRoutinePreviewViewModel::SelectedRoutinePreviewViewModel(Services services, ProgramPageState &state,
                                                                 bool showCompletedWorkouts, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_state(&state)
{
    // A day that is not there (no phases, or a selection the phases no longer hold) has nothing to show.
    const std::vector<SchedulePhase> *phases = state.displayedPhases();
    const ScheduleEntry *day = phases && !phases->empty() ? state.selectedScheduleEntryRef() : nullptr;
    if (!day) {
        m_form = DayNotFound;
        return;
    }
    const std::optional<std::string> &workoutId = day->workoutId;
    if (showCompletedWorkouts && workoutId && *workoutId != "reset" && *workoutId != "missed") {
        m_form = WorkoutLog;
        WorkoutLogRouteOptions inputs;
        inputs.workoutThreadId = *workoutId;
        inputs.isCompleted = day->isCompleted();
        inputs.showAppBar = true;
        QPointer<SelectedRoutinePreviewViewModel> self(this);
        inputs.onRemoveDay = [self] {
            if (!self || !self->m_state)
                return;
            self->m_state->setScheduleDayRoutineId(std::nullopt);
            self->close();
        };
        inputs.onMarkCompleted = [self] {
            if (!self || !self->m_state)
                return;
            self->m_state->markCompleted();
            self->close();
        };
        if (m_services.makeWorkoutLog)
            m_workoutLog = m_services.makeWorkoutLog(std::move(inputs), closer(), this);
        return;
    }
    const std::optional<std::string> &routineId = state.selectedRoutineId();
    if (!routineId) {
        m_form = RestDay;
        return;
    }
    m_form = Routine;
    RoutinePageViewModel::Inputs inputs;
    inputs.routineId = routineId;
    inputs.isPreview = state.isProvisional();
    inputs.isCompact = true;
    // The routine page works on this page's program: its day edits and starts go through the same state.
    inputs.programPageState = &state;
    inputs.selectedScheduleEntry = *day;
    QPointer<SelectedRoutinePreviewViewModel> self(this);
    inputs.onClear = [self] {
        if (!self || !self->m_state)
            return;
        self->m_state->setScheduleDayRoutineId(std::nullopt);
        self->close();
    };
    inputs.onEdit = [self]() -> QFuture<RoutinePtr> {
        if (!self)
            return QtFuture::makeReadyFuture(RoutinePtr());
        return self->edit();
    };
    if (m_services.makeRoutinePage)
        m_routinePage = m_services.makeRoutinePage(std::move(inputs), closer(), this);
}

SelectedRoutinePreviewViewModel::~SelectedRoutinePreviewViewModel() = default;

std::function<void()> SelectedRoutinePreviewViewModel::closer()
{
    return [self = QPointer<SelectedRoutinePreviewViewModel>(this)] {
        if (self)
            self->close();
    };
}

QObject *SelectedRoutinePreviewViewModel::routinePage() const
{
    return m_routinePage;
}

QObject *SelectedRoutinePreviewViewModel::workoutLog() const
{
    return m_workoutLog;
}

bool SelectedRoutinePreviewViewModel::showScheduleRoutine() const
{
    const SchedulePtr schedule = m_state ? m_state->schedule() : nullptr;
    return schedule && !schedule->isPersonalProgram();
}

QString SelectedRoutinePreviewViewModel::dayNotFoundText() const
{
    return Texts::instance().program()->schedulePage()->dayNotFound();
}

void SelectedRoutinePreviewViewModel::close()
{
    emit closeRequested();
}

void SelectedRoutinePreviewViewModel::scheduleRoutine()
{
    if (!m_state)
        return;
    whenDone(
        this, futureOf([&] { return m_state->onScheduleRoutine(); }),
        [this] {
            // The day had no routine: one is there now only when the picker returned one.
            const ScheduleEntry *day = m_state ? m_state->selectedScheduleEntryRef() : nullptr;
            if (day && day->routineId)
                close();
        },
        [](const std::exception &error) { log().severe(std::string("Scheduling a routine failed: ") + error.what()); });
}

QFuture<RoutinePtr> SelectedRoutinePreviewViewModel::edit()
{
    const std::optional<std::string> routineId = m_state ? m_state->selectedRoutineId() : std::nullopt;
    if (!routineId)
        return QtFuture::makeReadyFuture(RoutinePtr());
    return chainFor<RoutinePtr>(this, futureOf([&] { return m_services.getRoutine(*routineId); }),
                                [this](const RoutinePtr &routine) -> QFuture<RoutinePtr> {
                                    // The editor needs the routine: without one the day stays as it is.
                                    if (!routine) {
                                        m_services.showSnackbar(Texts::instance().editRoutine()->routineNotFound());
                                        return QtFuture::makeReadyFuture(RoutinePtr());
                                    }
                                    return thenFor<RoutinePtr>(
                                        this, futureOf([&] { return m_services.openRoutineEditor(routine); }),
                                        [this](const RoutinePtr &saved) {
                                            // The sheet keeps the routine it was opened for until a day is
                                            // selected again.
                                            if (saved && m_state)
                                                m_state->setScheduleDayRoutineId(saved->id);
                                            return saved;
                                        });
                                });
}

} // namespace movara
