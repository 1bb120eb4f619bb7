#include "blocs/workout-session.h"

#include "api/analytics-logging.h"
#include "api/firestore/users.h"
#include "blocs/auth.state.h"
#include "blocs/user-event.state.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "models/services/model-services.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/workout-streak.utils.h"

#include <QDateTime>
#include <QTimeZone>

namespace movara {

WorkoutSession::WorkoutSession(WorkoutBloc &bloc, QObject *parent) : QObject(parent), m_bloc(bloc) {}

QFuture<bool> WorkoutSession::startWorkout(const std::optional<std::string> &uid, bool startedFromProgramPage)
{
    WorkoutThread thread = WorkoutBloc::createThread(workout(), uid);
    workout().creatorUid = thread.creatorUid;
    thread.workout = workout();
    m_bloc.beginSession(uid, startedFromProgramPage, std::move(thread));
    analytics::logWorkoutStarted(workout());
    leaveRunning(this, m_bloc.services().wearable->sendPlayerStateInformation(), "Sending the player state");
    return thenFor<bool>(this, onAfterThreadCreated(), [this] {
        m_bloc.announceWorkout();
        return true;
    });
}

void WorkoutSession::stampFinishedAt(Workout &workout, int64_t nowMs)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    const QDateTime started = QDateTime::fromMSecsSinceEpoch(workout.startedAt.value_or(nowMs));
    // The whole local date, not only its day of the month: a workout started on the 5th finishes on the
    // 5th of a later month on its own start day too.
    if (started.date() == now.date()) {
        workout.finishedAt = nowMs;
        return;
    }
    workout.uncorrectedFinishedAt = nowMs;
    workout.finishedAt = QDateTime(started.date(), QTime(23, 59, 59)).toMSecsSinceEpoch();
}

void WorkoutSession::attachWorkoutToThread(WorkoutThread &thread, const Workout &workout)
{
    thread.workout = workout;
    thread.workout->creatorUid = thread.creatorUid;
    if (thread.creatorUid)
        return;
    const std::optional<std::string> signedIn = services::signedInUserId();
    thread.coachUid = signedIn;
    if (!thread.participantUids)
        thread.participantUids.emplace();
    if (signedIn)
        thread.participantUids->push_back(*signedIn);
}

void WorkoutSession::addLeadLifecycleEvent(const WorkoutThread &thread)
{
    const std::optional<std::string> uid = thread.creatorUid ? thread.creatorUid : services::signedInUserId();
    if (!uid)
        return;
    Json properties = {{"workoutId", nullptr}, {"workoutName", nullptr}, {"programId", nullptr}};
    if (thread.workout) {
        properties["workoutId"] = thread.workout->id;
        properties["workoutName"] = thread.workout->name;
        if (thread.workout->programId)
            properties["programId"] = *thread.workout->programId;
    }
    (void)firestore::addLeadLifecycleEvent(*uid, "workout_finished", false, properties);
}

void WorkoutSession::updateWorkoutStreak()
{
    AuthState *auth = AuthState::Instance::find();
    if (!auth || !auth->user())
        return;
    User &user = *auth->user();
    const int64_t now = services::nowMs();
    user.weekStreak = WorkoutStreakUtils::calculateNewStreak(user.lastFinishedWorkout, user.weekStreak,
                                                             WorkoutStreakUtils::weekOf(now));
    user.lastFinishedWorkout = now;
    auth->updateUserSubject();
    leaveRunning(auth, firestore::updateUser(user), "Saving the workout streak");
}

QFuture<std::optional<WorkoutThread>> WorkoutSession::finishWorkout()
{
    const auto failed = [this](const std::exception &error) -> std::optional<WorkoutThread> {
        log().severe("Error finishing " + sessionName() + " workout " + error.what());
        (void)analytics::reportCaughtException("Error finishing workout", error.what(), "", false);
        return std::nullopt;
    };
    AppSettings &settings = *m_bloc.services().settings;
    settings.increaseWorkoutsCompleted();
    (void)analytics::logEvent("Finishing Workout", {{"finishedWorkouts", settings.workoutsCompleted()}});
    const AuthState *auth = AuthState::Instance::find();
    if ((!auth || !auth->user()) && !services::signedInUserId())
        return QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
    QFuture<std::optional<WorkoutThread>> finished =
        chainFor<std::optional<WorkoutThread>>(this, onBeforeFinish(), [this]() -> QFuture<std::optional<WorkoutThread>> {
            stampFinishedAt(workout(), services::nowMs());
            const std::optional<WorkoutThread> &held = m_bloc.workoutThread();
            if (!held) {
                log().warning(sessionName() + ".finishWorkout: WorkoutBloc.workoutThread is null");
                return QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
            }
            WorkoutThread thread = *held;
            attachWorkoutToThread(thread, workout());
            return chainFor<std::optional<WorkoutThread>>(this, WorkoutThreadState::instance().saveWorkoutThread(thread),
                                                          [this, thread] { return finishSaved(thread); });
        });
    return finished.onFailed(failed);
}

QFuture<std::optional<WorkoutThread>> WorkoutSession::finishSaved(WorkoutThread thread)
{
    const std::optional<std::string> signedIn = services::signedInUserId();
    if (!m_bloc.startedForUid() || m_bloc.startedForUid() == signedIn)
        updateWorkoutStreak();
    try {
        analytics::logWorkoutFinished(workout());
    } catch (const std::exception &error) {
        log().severe(std::string("Error logging workout finished ") + error.what());
    }
    addLeadLifecycleEvent(thread);
    return chainFor<std::optional<WorkoutThread>>(this, completeScheduleEntry(), [this, thread] {
        if (IUnfinishedWorkoutReminder *reminder = m_bloc.services().reminder)
            leaveRunning(this, reminder->clearUnfinishedWorkoutReminder(), "Clearing the unfinished-workout reminder");
        if (UsersEventState *events = UsersEventState::Instance::find()) {
            whenDone(this, events->emitWorkoutFinished(thread), [] {}, [](const std::exception &error) {
                log().severe(std::string("Error emitting workout finished event ") + error.what());
            });
        }
        m_bloc.setLastFinishedThread(thread);
        writeHealthAndClearWearable();
        if (IWorkoutSchedules *schedules = m_bloc.services().schedules)
            schedules->updateScheduleStream();
        return thenFor<std::optional<WorkoutThread>>(this, onAfterFinish(),
                                                     [thread] { return std::optional<WorkoutThread>(thread); });
    });
}

QFuture<void> WorkoutSession::completeScheduleEntry()
{
    IWorkoutSchedules *schedules = m_bloc.services().schedules;
    if (!schedules)
        return QtFuture::makeReadyFuture();
    const Workout &done = workout();
    const bool forProgramDay = done.programId && done.startedForProgramPhaseIndex && done.startedForSchedulePhaseDayIndex;
    QFuture<void> step = forProgramDay ? schedules->completeScheduledWorkout(done) : schedules->checkIsPartOfSchedule(done);
    const std::string message = forProgramDay ? "Error completing schedule entry" : "Error checking schedule for workout";
    return step.onFailed([message](const std::exception &error) {
        log().severe(message + " " + error.what());
    });
}

void WorkoutSession::writeHealthAndClearWearable()
{
    WearableState &wearable = *m_bloc.services().wearable;
    // The health store write itself has no effect in this build; the watch is told in any case.
    try {
        leaveRunning(this, wearable.stopWorkout(m_bloc.services().settings->syncHealthData()), "Stopping the workout on the watch");
    } catch (const std::exception &error) {
        log().severe(std::string("Error writing workout health data ") + error.what());
        (void)analytics::reportCaughtException("Error writing workout health data", error.what(), "", false);
    }
    leaveRunning(this, wearable.clearWorkout(), "Clearing the workout on the watch");
}

} // namespace movara
