#include "blocs/schedule-environment.h"

#include "api/analytics-logging.h"
#include "api/firestore/preset-status.h"
#include "api/firestore/workout.h"
#include "blocs/auth.state.h"
#include "blocs/notifications.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/app-settings.h"
#include "utils/preset-status-utils.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QTimer>

#include <stdexcept>

namespace movara {

namespace {

std::exception_ptr asFailure(const std::exception &error)
{
    return std::make_exception_ptr(std::runtime_error(error.what()));
}

/// Answers the schedule logic when the step settles.
void settleInto(QFuture<void> step, IScheduleEnvironment::Done done)
{
    if (!done)
        return;
    whenDone(
        continuationAnchor(), std::move(step), [done] { done(nullptr); },
        [done](const std::exception &error) { done(asFailure(error)); });
}

} // namespace

AppScheduleEnvironment::AppScheduleEnvironment(Services services) : m_services(services) {}

void AppScheduleEnvironment::runLater(int64_t delayMs, std::function<void()> step)
{
    QTimer::singleShot(std::chrono::milliseconds(delayMs), continuationAnchor(), std::move(step));
}

bool AppScheduleEnvironment::workoutReminderEnabled() const
{
    return m_services.settings && m_services.settings->enableWorkoutReminder();
}

std::optional<std::string> AppScheduleEnvironment::workoutReminderTime() const
{
    return m_services.settings ? m_services.settings->workoutReminderTime() : std::nullopt;
}

void AppScheduleEnvironment::clearWorkoutReminder(Done done)
{
    if (!m_services.notifications)
        return done(nullptr);
    settleInto(m_services.notifications->clearWorkoutReminderNotification(), std::move(done));
}

void AppScheduleEnvironment::setWorkoutReminder(int64_t atMs, const std::optional<std::string> &routineName, Done done)
{
    if (!m_services.notifications)
        return done(nullptr);
    settleInto(m_services.notifications->setWorkoutReminderNotification(QDateTime::fromMSecsSinceEpoch(atMs), routineName),
               std::move(done));
}

void AppScheduleEnvironment::routineName(const std::string &routineId,
                                         std::function<void(std::optional<std::string>)> reply)
{
    if (!m_routineName)
        return reply(std::nullopt);
    whenDone(
        continuationAnchor(), m_routineName(routineId), [reply](std::optional<std::string> name) { reply(std::move(name)); },
        [reply](const std::exception &) { reply(std::nullopt); });
}

void AppScheduleEnvironment::saveSchedule(const SequentialSchedule &schedule, Done done)
{
    if (m_cache.updateScheduleStatus)
        return settleInto(m_cache.updateScheduleStatus(schedule), std::move(done));
    const auto uid = schedule.uid ? schedule.uid : (m_services.auth ? m_services.auth->uid() : std::nullopt);
    if (!uid) {
        if (done)
            done(std::make_exception_ptr(std::runtime_error("No user to store the schedule for")));
        return;
    }
    settleInto(firestore::updateScheduleStatus(schedule, *uid), std::move(done));
}

void AppScheduleEnvironment::updateScheduleLocally(const SequentialSchedule &schedule)
{
    if (m_cache.updateScheduleStatusLocally)
        m_cache.updateScheduleStatusLocally(schedule);
}

void AppScheduleEnvironment::adjustSchedule(const SequentialSchedule &schedule, const std::optional<Json> &questionnaire,
                                            Done done)
{
    if (!m_cache.adjustSchedule)
        return done(std::make_exception_ptr(std::runtime_error("No program generator is available")));
    settleInto(m_cache.adjustSchedule(schedule, questionnaire), std::move(done));
}

void AppScheduleEnvironment::setPendingCompletionSchedule(const SequentialSchedule &schedule)
{
    if (m_cache.setPendingCompletionSchedule)
        m_cache.setPendingCompletionSchedule(schedule);
}

std::optional<Json> AppScheduleEnvironment::takeUserQuestionnaire()
{
    if (!m_services.auth || !m_services.auth->user())
        return std::nullopt;
    return std::exchange(m_services.auth->user()->questionnaire, std::nullopt);
}

void AppScheduleEnvironment::setGender(int64_t gender)
{
    if (m_services.auth)
        m_services.auth->setGender(gender);
}

void AppScheduleEnvironment::fetchExerciseStatusGroup(
    const std::string &uid, std::function<void(std::optional<ExerciseStatusGroup>, std::exception_ptr)> reply)
{
    whenDone(
        continuationAnchor(), firestore::fetchExerciseStatusGroup(uid),
        [reply](std::optional<ExerciseStatusGroup> group) { reply(std::move(group), nullptr); },
        [reply](const std::exception &error) { reply(std::nullopt, asFailure(error)); });
}

void AppScheduleEnvironment::logEvent(const std::string &name, const Json &properties)
{
    analytics::logEvent(name, properties);
}

void AppScheduleEnvironment::updateProgressPercentage(BaseExerciseWorkout &exercise, SequentialSchedule &schedule)
{
    movara::updateProgressPercentage(exercise, schedule);
}

void AppScheduleEnvironment::checkExerciseLiteralsForWorkout(Workout &workout, SequentialSchedule &schedule, Done done)
{
    if (!m_literals)
        return done(nullptr);
    settleInto(m_literals(workout, schedule), std::move(done));
}

void AppScheduleEnvironment::checkEvolutionConditionsForWorkout(SequentialSchedule &schedule, Workout &workout, Done done)
{
    if (!m_conditions)
        return done(nullptr);
    settleInto(m_conditions(schedule, workout), std::move(done));
}

} // namespace movara
