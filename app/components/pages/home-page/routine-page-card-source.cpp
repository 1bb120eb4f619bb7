#include "components/pages/home-page/routine-page-card-source.h"

#include "utils/when-done.h"

#include <utility>

namespace movara {

RoutinePageState::Services RoutinePageCardSource::sharing(RoutinePageState::Services services, std::shared_ptr<Shared> shared)
{
    // A joined reader gets the one program object read, as every reader does where the back end caches it.
    services.getScheduleStatus = [shared, read = std::move(services.getScheduleStatus)](const std::string &id) {
        return shared->programReads.join(id, [&read, &id] { return read(id); });
    };
    services.resetExerciseStatuses = [shared, reset = std::move(services.resetExerciseStatuses)] {
        if (!std::exchange(shared->statusesReset, true) && reset)
            reset();
    };
    return services;
}

RoutinePageCardSource::RoutinePageCardSource(RoutinePageState::Services services, const ScheduleEntry &day,
                                             std::optional<std::string> forUid, Routes routes, std::function<void()> changed)
    : m_routes(std::move(routes))
{
    // The state announces its routine only with the day's program, which comes after it; the card shows the
    // routine's name and picture as soon as the routine has come.
    services.getRoutine = [read = std::move(services.getRoutine), arrived = m_arrived, alive = m_alive,
                           changed](const std::string &id, bool forceFetch, bool ensureExercisesFetched) {
        return read(id, forceFetch, ensureExercisesFetched).then([arrived, alive, changed](const RoutinePtr &routine) {
            if (*alive) {
                *arrived = routine;
                if (routine && changed)
                    changed();
            }
            return routine;
        });
    };
    RoutinePageState::Options options;
    options.routineId = day.routineId;
    options.scheduleId = day.scheduleId;
    options.selectedScheduleEntry = day;
    options.forUid = std::move(forUid);
    options.fetchedRoutineCallback = [changed](const RoutinePtr &) {
        if (changed)
            changed();
    };
    m_state = std::make_unique<RoutinePageState>(std::move(services), std::move(options));
    QObject::connect(m_state.get(), &RoutinePageState::changed, m_state.get(), [changed] {
        if (changed)
            changed();
    });
}

RoutinePageCardSource::~RoutinePageCardSource()
{
    *m_alive = false;
    m_state->dispose();
}

std::shared_ptr<Routine> RoutinePageCardSource::routine() const
{
    // Until the state has taken the routine it holds its skeleton; the routine it takes is the one that came.
    RoutinePtr held = m_state->routine();
    return held && held->isSkeleton && *m_arrived ? *m_arrived : held;
}

std::optional<ScheduleEntry> RoutinePageCardSource::day() const
{
    return m_state->selectedScheduleEntry();
}

void RoutinePageCardSource::setDay(const ScheduleEntry &day)
{
    m_state->setSelectedScheduleEntry(day);
}

void RoutinePageCardSource::openRoutinePage()
{
    if (m_routes.openRoutinePage)
        m_routes.openRoutinePage(*m_state);
}

void RoutinePageCardSource::startWorkout()
{
    leaveRunning(m_state.get(), m_state->onStartWorkout(), "Starting the day's workout");
}

void RoutinePageCardSource::openWorkoutLog(const std::string &workoutId)
{
    if (m_routes.openWorkoutLog)
        m_routes.openWorkoutLog(workoutId);
}

} // namespace movara
