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
    : m_services(std::move(services)), m_day(day), m_forUid(std::move(forUid)), m_routes(std::move(routes)),
      m_changed(std::move(changed))
{
    if (!day.routineId) {
        m_shown = nullptr;
        return;
    }
    const auto shown = [this](RoutinePtr routine) {
        m_shown = std::move(routine);
        announce();
    };
    whenDone(&m_receiver, m_services.getRoutine(*day.routineId, false, false), shown,
             [shown](const std::exception &) { shown(nullptr); });
    if (m_services.watchRoutineCache && m_services.cachedRoutine)
        m_services.watchRoutineCache(&m_receiver, [this] { followCache(); });
}

RoutinePageCardSource::~RoutinePageCardSource()
{
    if (m_state)
        m_state->dispose();
}

RoutinePageState &RoutinePageCardSource::state()
{
    if (m_state)
        return *m_state;
    RoutinePageState::Options options;
    // The routine as the card read it, when it came: the state adds its exercises.
    if (m_shown && !m_shown->isSkeleton)
        options.routine = m_shown;
    options.routineId = m_day.routineId;
    options.scheduleId = m_day.scheduleId;
    options.selectedScheduleEntry = m_day;
    options.forUid = m_forUid;
    options.fetchedRoutineCallback = [this](const RoutinePtr &) {
        m_stateLoaded = true;
        announce();
        if (std::exchange(m_startWhenLoaded, false))
            startWorkout();
    };
    m_state = std::make_unique<RoutinePageState>(m_services, std::move(options));
    QObject::connect(m_state.get(), &RoutinePageState::changed, m_state.get(), [this] { announce(); });
    return *m_state;
}

void RoutinePageCardSource::announce() const
{
    if (m_changed)
        m_changed();
}

void RoutinePageCardSource::followCache()
{
    if (m_state || !m_shown || m_shown->isSkeleton)
        return;
    RoutinePtr cached = m_services.cachedRoutine(m_shown->id);
    if (!cached || cached == m_shown || cached->editedAt.value_or(0) <= m_shown->editedAt.value_or(0))
        return;
    m_shown = std::move(cached);
    announce();
}

std::shared_ptr<Routine> RoutinePageCardSource::routine() const
{
    if (!m_state)
        return m_shown;
    // Until the state has taken the routine it holds its skeleton; the routine it takes is the one the card read.
    RoutinePtr held = m_state->routine();
    return held && held->isSkeleton && m_shown ? m_shown : held;
}

std::optional<ScheduleEntry> RoutinePageCardSource::day() const
{
    return m_state ? m_state->selectedScheduleEntry() : std::optional<ScheduleEntry>(m_day);
}

void RoutinePageCardSource::setDay(const ScheduleEntry &day)
{
    m_day = day;
    if (m_state)
        m_state->setSelectedScheduleEntry(day);
}

void RoutinePageCardSource::openRoutinePage()
{
    RoutinePageState &opened = state();
    if (m_routes.openRoutinePage)
        m_routes.openRoutinePage(opened);
}

void RoutinePageCardSource::startWorkout()
{
    RoutinePageState &started = state();
    if (!m_stateLoaded) {
        m_startWhenLoaded = true;
        return;
    }
    leaveRunning(&started, started.onStartWorkout(), "Starting the day's workout");
}

void RoutinePageCardSource::openWorkoutLog(const std::string &workoutId)
{
    if (m_routes.openWorkoutLog)
        m_routes.openWorkoutLog(workoutId);
}

} // namespace movara
