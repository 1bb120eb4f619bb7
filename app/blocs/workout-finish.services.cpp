#include "blocs/workout-finish.services.h"

#include "blocs/auth.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/recording-upload-queue.state.h"
#include "blocs/schedule-environment.h"
#include "blocs/schedule-joins.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "utils/handle-exercise-evolutions.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <memory>
#include <stdexcept>

namespace movara {

namespace {

/// The cache's own object of the schedule, so that the workout's changes land in what every page shows.
SchedulePtr finishServicesShared(const SequentialSchedule &schedule)
{
    if (ScheduleStatusState *cache = ScheduleStatusState::Instance::find(); cache && schedule.id) {
        if (SchedulePtr cached = cache->getScheduleStatusSync(*schedule.id))
            return cached;
    }
    return std::make_shared<SequentialSchedule>(schedule);
}

ScheduleStatusState &finishServicesSchedules()
{
    if (ScheduleStatusState *cache = ScheduleStatusState::Instance::find())
        return *cache;
    throw std::logic_error("No schedule status cache is installed");
}

} // namespace

AppWorkoutFinishServices::AppWorkoutFinishServices(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!m_services.uploads)
        throw std::invalid_argument("A finished workout needs the upload queue");
}

QFuture<std::string> AppWorkoutFinishServices::getMessageThreadForUser(const std::string &coachUid)
{
    return failedOnThrow([&] {
        return MessageThreadState::instance().getMessageThreadForUser(coachUid, true).then(
            [coachUid](const std::optional<MessageThread> &thread) {
                if (!thread)
                    throw std::runtime_error("Could not find or create message thread for user " + coachUid + ".");
                return thread->id;
            });
    });
}

QFuture<void> AppWorkoutFinishServices::sendFinishedWorkoutMessages(const WorkoutThread &thread)
{
    const AuthState *auth = AuthState::Instance::find();
    const std::optional<std::string> coachUid = auth && auth->user() ? auth->user()->coachUid : std::nullopt;
    if (!coachUid)
        return QtFuture::makeReadyFuture();
    return failedOnThrow([&] { return MessageThreadState::instance().sendFinishedWorkoutMessages(*coachUid, thread); });
}

QFuture<void> AppWorkoutFinishServices::submitRecording(const RecordingSubmission &submission)
{
    return m_services.uploads->submitRecording(submission);
}

QFuture<std::optional<SequentialSchedule>> AppWorkoutFinishServices::getScheduleStatus(const std::string &programId)
{
    return thenFor<std::optional<SequentialSchedule>>(this, finishServicesSchedules().getScheduleStatus(programId),
                                                      [](const SchedulePtr &schedule) {
                                                          return schedule ? std::optional(*schedule) : std::nullopt;
                                                      });
}

QFuture<void> AppWorkoutFinishServices::updateEvolutions(const SequentialSchedule &schedule, const Workout &workout)
{
    return scheduleJoins::updateEvolutions(finishServicesShared(schedule), workout);
}

void AppWorkoutFinishServices::completeWorkout(const SequentialSchedule &schedule, const Workout &workout)
{
    SchedulePtr shared = finishServicesShared(schedule);
    // The schedule lives on in the cache; this keeps it alive until its save has answered.
    shared->completeWorkout(workout, [shared](std::exception_ptr error) {
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &failure) {
            log().severe(std::string("Error completing schedule entry ") + failure.what());
        }
    });
}

QFuture<void> AppWorkoutFinishServices::checkIsPartOfSchedule(const Workout &workout)
{
    return finishServicesSchedules().checkIsPartOfSchedule(workout);
}

QFuture<void> AppWorkoutFinishServices::adjustPersonalProgram()
{
    return chainFor<void>(this, finishServicesSchedules().getScheduleStatus(Schedule::kPersonalProgramId),
                          [](const SchedulePtr &program) {
                              ScheduleAdjustment adjustment;
                              adjustment.currentSchedule = program;
                              adjustment.questionnaire = program ? program->questionnaire : std::nullopt;
                              return finishServicesSchedules().adjustSchedule(std::move(adjustment)).then([](const Json &) {});
                          });
}

void AppWorkoutFinishServices::updateScheduleStream()
{
    if (ScheduleStatusState *cache = ScheduleStatusState::Instance::find())
        cache->updateScheduleStream();
}

QFuture<void> AppWorkoutFinishServices::refreshStatistics()
{
    return m_services.refreshStatistics ? m_services.refreshStatistics() : QtFuture::makeReadyFuture();
}

QFuture<void> AppWorkoutFinishServices::completeScheduledWorkout(const Workout &workout)
{
    if (!workout.programId)
        return QtFuture::makeReadyFuture();
    return thenFor<void>(this, getScheduleStatus(*workout.programId), [this, workout](const std::optional<SequentialSchedule> &schedule) {
        if (schedule)
            completeWorkout(*schedule, workout);
    });
}

void joinScheduleEvolutionChecks(AppScheduleEnvironment &environment)
{
    environment.joinEvolutionChecks(
        [](Workout &workout, SequentialSchedule &schedule) {
            try {
                checkExerciseLiteralsForWorkout(workout, schedule);
                return QtFuture::makeReadyFuture();
            } catch (...) {
                return QtFuture::makeExceptionalFuture(std::current_exception());
            }
        },
        [](SequentialSchedule &schedule, Workout &workout) {
            try {
                checkEvolutionConditionsForWorkout(schedule, workout);
                return QtFuture::makeReadyFuture();
            } catch (...) {
                return QtFuture::makeExceptionalFuture(std::current_exception());
            }
        });
}

} // namespace movara
