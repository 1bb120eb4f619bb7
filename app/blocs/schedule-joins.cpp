#include "blocs/schedule-joins.h"

#include "blocs/routine.state.h"
#include "models/content/routine-workout/workout.model.h"

#include <QPromise>

#include <memory>

namespace movara::scheduleJoins {

namespace {

/// Runs a step of the schedule logic and settles when it answers.
QFuture<void> scheduleStep(const std::function<void(SequentialSchedule::Done)> &step)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> settled = promise->future();
    step([promise](std::exception_ptr error) {
        if (error)
            promise->setException(error);
        promise->finish();
    });
    return settled;
}

/// The cached schedule of this id, brought to the given state; a new shared schedule when none is cached.
SchedulePtr cachedAs(const SequentialSchedule &schedule)
{
    SchedulePtr cached = schedule.id ? ScheduleStatusState::instance().getScheduleStatusSync(*schedule.id) : nullptr;
    if (!cached)
        return std::make_shared<SequentialSchedule>(schedule);
    if (cached.get() != &schedule)
        *cached = schedule;
    return cached;
}

} // namespace

QFuture<void> updateEvolutions(const SchedulePtr &schedule, const Workout &workout)
{
    auto finished = std::make_shared<Workout>(workout);
    return scheduleStep([schedule, finished](SequentialSchedule::Done done) {
        movara::updateEvolutions(schedule, finished, std::move(done));
    });
}

QFuture<void> markWorkoutAsFinished(const SchedulePtr &schedule, const Workout &workout)
{
    // The logic records on the workout too; it works on a copy that lives until it answers.
    auto finished = std::make_shared<Workout>(workout);
    return scheduleStep([schedule, finished](SequentialSchedule::Done done) {
        schedule->markWorkoutAsFinished(*finished, [finished, done = std::move(done)](std::exception_ptr error) {
            done(error);
        });
    });
}

void startSchedule(SequentialSchedule &schedule)
{
    schedule = SequentialSchedule::startSchedule(schedule, std::nullopt);
}

AppScheduleEnvironment::ScheduleCache scheduleCache()
{
    return AppScheduleEnvironment::ScheduleCache{
        .updateScheduleStatus = [](const SequentialSchedule &schedule) {
            return ScheduleStatusState::instance().updateScheduleStatus(cachedAs(schedule));
        },
        .updateScheduleStatusLocally = [](const SequentialSchedule &schedule) {
            (void)ScheduleStatusState::instance().updateScheduleStatusLocally(cachedAs(schedule));
        },
        .adjustSchedule = [](const SequentialSchedule &schedule, const std::optional<Json> &questionnaire) {
            ScheduleAdjustment adjustment;
            adjustment.currentSchedule = cachedAs(schedule);
            adjustment.questionnaire = questionnaire;
            return ScheduleStatusState::instance().adjustSchedule(std::move(adjustment)).then([](const Json &) {});
        },
        .setPendingCompletionSchedule = [](const SequentialSchedule &schedule) {
            ScheduleStatusState::instance().pendingPhaseCompletionSchedule = cachedAs(schedule);
        },
    };
}

QFuture<std::optional<std::string>> routineName(const std::string &routineId)
{
    return RoutineState::instance().getRoutine(routineId).then([](const RoutinePtr &routine) {
        return routine ? std::optional<std::string>(routine->localizedName()) : std::nullopt;
    });
}

QFuture<void> assignRoutines(const std::string &uid, const std::vector<std::string> &routineIds)
{
    return RoutineState::instance().assignUserToRoutines(uid, routineIds);
}

} // namespace movara::scheduleJoins
