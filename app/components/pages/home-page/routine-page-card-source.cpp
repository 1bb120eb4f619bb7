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
    m_state->dispose();
}

std::shared_ptr<Routine> RoutinePageCardSource::routine() const
{
    return m_state->routine();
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
