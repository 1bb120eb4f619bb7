#include "blocs/workout-finish.bloc.h"

#include "api/analytics-logging.h"
#include "api/firestore/content.h"
#include "api/firestore/users.h"
#include "blocs/auth.state.h"
#include "blocs/evolution-progress-delta.state.h"
#include "blocs/preset-status.jobs.h"
#include "blocs/user-event.state.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-session.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

using FinishStep = std::function<QFuture<void>()>;

/// Runs the steps one after another; the first failure ends the run and fails it.
QFuture<void> finishInOrder(const QObject *owner, std::vector<FinishStep> steps, size_t from = 0)
{
    if (from >= steps.size())
        return QtFuture::makeReadyFuture();
    QFuture<void> first;
    try {
        first = steps[from]();
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
    return chainFor<void>(owner, first, [owner, steps, from] { return finishInOrder(owner, steps, from + 1); });
}

/// A step whose failure is only logged, so that the finish goes on.
QFuture<void> finishSoftly(const QObject *owner, QFuture<void> step, const std::string &message)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    whenDone(owner, step, [promise] { promise->finish(); }, [promise, message](const std::exception &error) {
        log().severe(message + error.what());
        promise->finish();
    });
    return done;
}

QFuture<void> finishAll(const QObject *owner, const std::vector<QFuture<void>> &writes)
{
    std::vector<FinishStep> steps;
    for (const QFuture<void> &write : writes)
        steps.push_back([write] { return write; });
    return finishInOrder(owner, steps);
}

std::optional<std::string> finishAthleteUid(const WorkoutThread &thread)
{
    return thread.creatorUid ? thread.creatorUid : services::signedInUserId();
}

bool finishIsOwnWorkout(const WorkoutBloc &bloc)
{
    return !bloc.startedForUid() || bloc.startedForUid() == services::signedInUserId();
}

} // namespace

struct WorkoutFinishExtensionNew::Run {
    WorkoutThread thread;
    std::vector<QFuture<void>> entryWrites;
};

WorkoutFinishExtensionNew::WorkoutFinishExtensionNew(WorkoutBloc &bloc, Services services, QObject *parent)
    : QObject(parent), m_bloc(bloc), m_services(std::move(services))
{
    if (!m_services.finish)
        throw std::invalid_argument("The finish needs the messages, uploads and schedules it reaches");
    if (!m_services.updatePresetStatuses)
        m_services.updatePresetStatuses = [](const Workout &workout, const std::optional<std::string> &uid) {
            return movara::updatePresetStatuses(workout, uid);
        };
}

QFuture<bool> WorkoutFinishExtensionNew::finishWorkout()
{
    AppSettings &settings = *m_bloc.services().settings;
    settings.increaseWorkoutsCompleted();
    (void)analytics::logEvent("Finishing Workout", {{"finishedWorkouts", settings.workoutsCompleted()}});
    if (m_services.dialog)
        m_services.dialog->show();
    const auto closeDialog = [this] {
        if (m_services.dialog)
            m_services.dialog->close();
    };
    const AuthState *auth = AuthState::Instance::find();
    if ((!auth || !auth->user()) && !services::signedInUserId()) {
        // The dialog must not stay over the "Can't update status" dialog that follows.
        closeDialog();
        return QtFuture::makeReadyFuture(false);
    }
    m_bloc.setFinishingMessage(services::text("workout.workoutBloc.savingWorkout"));

    auto run = std::make_shared<Run>();
    std::vector<FinishStep> steps;
    steps.push_back([this, run]() -> QFuture<void> {
        WorkoutPlayer *player = m_bloc.workoutPlayer();
        if (!player || !m_bloc.workoutThread())
            throw std::logic_error("No workout is running");
        WorkoutSession::stampFinishedAt(player->workout, services::nowMs());
        run->thread = *m_bloc.workoutThread();
        WorkoutSession::attachWorkoutToThread(run->thread, player->workout);
        return thenFor<void>(this, correctAndPushExerciseEntries(run->thread), [this, run](std::vector<QFuture<void>> writes) {
            run->entryWrites = std::move(writes);
            // The entries' fields now stand on the running workout, so the stored thread carries them and a
            // retry writes the same entries again.
            WorkoutSession::attachWorkoutToThread(run->thread, m_bloc.workoutPlayer()->workout);
        });
    });
    steps.push_back([run] { return WorkoutThreadState::instance().saveWorkoutThread(run->thread); });
    steps.push_back([this, run] { return finishAll(this, run->entryWrites); });
    QFuture<void> saved = finishInOrder(this, steps);
    QFuture<bool> finished = chainFor<bool>(this, saved, [this, run] {
        return chainFor<bool>(this, finishAfterSaving(run), [this] { return m_bloc.stopWorkout(false); });
    });
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> result = promise->future();
    whenDone(this, finished,
             [promise, closeDialog](bool value) {
                 closeDialog();
                 promise->addResult(value);
                 promise->finish();
             },
             [this, promise, closeDialog](const std::exception &error) {
                 log().severe(std::string("Error finishing workout ") + error.what());
                 (void)analytics::reportCaughtException("Error finishing workout", error.what(), "", false);
                 m_bloc.setFinishingMessage(std::nullopt);
                 closeDialog();
                 promise->setException(std::current_exception());
                 promise->finish();
             });
    return result;
}

QFuture<void> WorkoutFinishExtensionNew::finishAfterSaving(std::shared_ptr<Run> run)
{
    std::vector<FinishStep> steps;
    steps.push_back([this, run] {
        return finishSoftly(this, enqueueRecordingUploads(run), "Error enqueueing recording uploads ");
    });
    steps.push_back([this, run] {
        return finishSoftly(this, chargeReviewRequests(run->thread), "Error charging mid-workout review submissions ");
    });
    steps.push_back([this, run] {
        if (finishIsOwnWorkout(m_bloc))
            WorkoutSession::updateWorkoutStreak();
        try {
            analytics::logWorkoutFinished(*run->thread.workout);
        } catch (const std::exception &error) {
            log().severe(std::string("Error logging workout finished ") + error.what());
        }
        WorkoutSession::addLeadLifecycleEvent(run->thread);
        m_bloc.setFinishingMessage(services::text("workout.workoutBloc.updatingProgress"));
        return updateSchedule(*run->thread.workout);
    });
    steps.push_back([this, run] {
        return finishSoftly(this, m_services.updatePresetStatuses(*run->thread.workout, run->thread.creatorUid).then([](bool) {}),
                            "Error updating preset statuses ");
    });
    steps.push_back([this, run] {
        const AuthState *auth = AuthState::Instance::find();
        if (!auth || !auth->user() || !auth->user()->coachUid)
            return QtFuture::makeReadyFuture();
        return finishSoftly(this, m_services.finish->sendFinishedWorkoutMessages(run->thread),
                            "Error sending finished workout messages ");
    });
    steps.push_back([this, run] {
        m_bloc.setFinishingMessage(std::nullopt);
        if (IUnfinishedWorkoutReminder *reminder = m_bloc.services().reminder)
            leaveRunning(this, reminder->clearUnfinishedWorkoutReminder(), "Clearing the unfinished-workout reminder");
        QFuture<void> event = UsersEventState::Instance::find()
                                  ? UsersEventState::instance().emitWorkoutFinished(run->thread)
                                  : QtFuture::makeReadyFuture();
        return finishSoftly(this, event, "Error emitting workout finished event ");
    });
    steps.push_back([this, run]() -> QFuture<void> {
        m_bloc.setLastFinishedThread(run->thread);
        // The health store write has no effect in this build; the watch is cleared in any case.
        leaveRunning(this, m_bloc.services().wearable->clearWorkout(), "Clearing the workout on the watch");
        WorkoutPlayer *player = m_bloc.workoutPlayer();
        if (!player || !player->shouldUpdateProgram)
            return QtFuture::makeReadyFuture();
        m_bloc.setFinishingMessage(services::text("workout.workoutBloc.updatingProgram"));
        return finishSoftly(this, m_services.finish->adjustPersonalProgram(), "Error updating program ");
    });
    steps.push_back([this] {
        m_services.finish->updateScheduleStream();
        if (finishIsOwnWorkout(m_bloc))
            whenDone(this, m_services.finish->refreshStatistics(), [] {}, [](const std::exception &error) {
                log().severe(std::string("Error refreshing statistics after finishing workout ") + error.what());
            });
        return QtFuture::makeReadyFuture();
    });
    return finishInOrder(this, steps);
}

QFuture<std::vector<QFuture<void>>> WorkoutFinishExtensionNew::correctAndPushExerciseEntries(const WorkoutThread &thread)
{
    QFuture<std::optional<std::string>> submissionThread =
        thread.coachUid ? m_services.finish->getMessageThreadForUser(*thread.coachUid).then([](const std::string &id) {
            return std::optional<std::string>(id);
        })
                        : QtFuture::makeReadyFuture(std::optional<std::string>());
    QFuture<std::vector<QFuture<void>>> started = thenFor<std::vector<QFuture<void>>>(
        this, submissionThread, [this, thread](const std::optional<std::string> &submissionThreadId) {
            std::vector<QFuture<void>> writes;
            for (BaseExerciseWorkout *exercise : m_bloc.workoutPlayer()->workout.getCurrentBaseExercises())
                writes.push_back(pushExerciseEntry(thread, *exercise, submissionThreadId));
            return writes;
        });
    return started.onFailed([](const std::exception &error) -> std::vector<QFuture<void>> {
        log().severe(std::string("Error correcting exercise entries ") + error.what());
        throw;
    });
}

QFuture<void> WorkoutFinishExtensionNew::pushExerciseEntry(const WorkoutThread &thread, BaseExerciseWorkout &exercise,
                                                           const std::optional<std::string> &submissionThreadId)
{
    const Workout &workout = *thread.workout;
    const bool storeVideo = m_bloc.services().settings->storeVideoRecording();
    const int64_t now = services::nowMs();
    if (!exercise.entryId)
        exercise.entryId = generateUniqueId();
    exercise.workoutFinishedAt = workout.finishedAt.value_or(now);
    exercise.workoutName = workout.name;
    exercise.createdBy = finishAthleteUid(thread);
    if (!exercise.createdAt)
        exercise.createdAt = now;
    exercise.hasRecordings = storeVideo && std::any_of(exercise.sets.begin(), exercise.sets.end(),
                                                       [](const ExerciseSet &set) { return set.hasVideoAttached(); });
    if (exercise.exerciseNote && exercise.exerciseNote->empty())
        exercise.exerciseNote.reset();
    for (ExerciseSet &set : exercise.sets) {
        if (!set.hasVideoAttached())
            continue;
        if (!storeVideo) {
            set.attachment.reset();
        } else if (services::isCoachingPlatform()) {
            set.isSubmitted = true;
            set.submissionMessageId = generateUniqueId();
            set.submissionMessageThreadId = submissionThreadId;
        }
    }
    return firestore::pushExerciseEntry(finishAthleteUid(thread).value_or(""), exercise);
}

QFuture<void> WorkoutFinishExtensionNew::enqueueRecordingUploads(std::shared_ptr<Run> run)
{
    const WorkoutThread &thread = run->thread;
    const std::optional<std::string> athlete = finishAthleteUid(thread);
    if (!athlete || !thread.workout)
        return QtFuture::makeReadyFuture();
    const AuthState *auth = AuthState::Instance::find();
    const std::optional<std::string> coachUid = auth && auth->user() ? auth->user()->coachUid : std::nullopt;
    const std::optional<std::string> senderUid = services::signedInUserId();
    auto coachThread = std::make_shared<std::optional<std::string>>();
    QFuture<void> resolved = QtFuture::makeReadyFuture();
    if (coachUid && senderUid)
        resolved = finishSoftly(this, thenFor<void>(this, m_services.finish->getMessageThreadForUser(*coachUid),
                                                   [coachThread](const std::string &id) { *coachThread = id; }),
                                "Error resolving coach thread for deferred submission ");
    return chainFor<void>(this, resolved, [this, run, athlete, coachUid, senderUid, coachThread] {
        std::vector<FinishStep> submissions;
        WorkoutThread &thread = run->thread;
        for (BaseExerciseWorkout *exercise : thread.workout->getCurrentBaseExercises()) {
            for (ExerciseSet &set : exercise->sets) {
                if (!set.attachment || !exercise->entryId || !set.id || !set.attachment->hasLocalFile()
                    || set.attachment->fileUrl)
                    continue;
                RecordingSubmission submission{*set.attachment, std::nullopt, *exercise->entryId, set.poseEstimation,
                                               *set.id,          *athlete,     thread.id};
                if (*coachThread && coachUid && senderUid && exercise->presetId) {
                    if (!set.submissionMessageId)
                        set.submissionMessageId = generateUniqueId();
                    set.submissionMessageThreadId = *coachThread;
                    submission.coach = CoachSubmissionContext{*coachUid,
                                                              *senderUid,
                                                              **coachThread,
                                                              *set.submissionMessageId,
                                                              thread.id,
                                                              *exercise->presetId,
                                                              exercise->parentPresetId.value_or(*exercise->presetId),
                                                              set.note,
                                                              set.timestamp.value_or(services::nowMs())};
                }
                const std::string entryId = *exercise->entryId;
                const std::string setId = *set.id;
                submissions.push_back([this, run, submission, entryId, setId] {
                    return thenFor<void>(this, m_services.finish->submitRecording(submission), [run, entryId, setId] {
                        // Queued: its upload is pending, so the coach's messages leave the set to the queue.
                        for (BaseExerciseWorkout *queued : run->thread.workout->getCurrentBaseExercises()) {
                            for (ExerciseSet &set : queued->sets) {
                                if (queued->entryId == entryId && set.id == setId && set.attachment)
                                    set.attachment->uploadStatus = "pending";
                            }
                        }
                    });
                });
            }
        }
        return finishInOrder(this, submissions);
    });
}

QFuture<void> WorkoutFinishExtensionNew::chargeReviewRequests(const WorkoutThread &thread)
{
    Workout workout = *thread.workout;
    int64_t count = 0;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises())
        count += std::count_if(exercise->sets.begin(), exercise->sets.end(),
                               [](const ExerciseSet &set) { return set.reviewRequestedAt.has_value(); });
    const std::optional<std::string> uid = finishAthleteUid(thread);
    if (count <= 0 || !uid)
        return QtFuture::makeReadyFuture();
    const AuthState *auth = AuthState::Instance::find();
    const int64_t before = auth && auth->user() ? auth->user()->usedReviewSubmissions.value_or(0) : 0;
    return thenFor<void>(this, firestore::incrementUsedReviewSubmissions(*uid, count), [uid, count, before] {
        AuthState *auth = AuthState::Instance::find();
        if (!auth || !auth->user() || auth->uid() != uid)
            return;
        // The user document's listener may already have brought the raised count; adding to it again would
        // count the sets twice, and the next write of the user record would store that.
        auto &used = auth->user()->usedReviewSubmissions;
        used = std::max(used.value_or(0), before + count);
    });
}

QFuture<void> WorkoutFinishExtensionNew::updateSchedule(const Workout &workout)
{
    IWorkoutFinishServices *finish = m_services.finish;
    if (!(workout.programId && workout.startedForProgramPhaseIndex && workout.startedForSchedulePhaseDayIndex))
        return finishSoftly(this, finish->checkIsPartOfSchedule(workout), "Error checking if workout is part of schedule ");
    QFuture<void> updated = chainFor<void>(
        this, finish->getScheduleStatus(*workout.programId),
        [this, workout, finish](const std::optional<SequentialSchedule> &schedule) -> QFuture<void> {
            if (!schedule)
                return QtFuture::makeReadyFuture();
            // Taken before the evolutions change, so that the log can show what this workout advanced.
            if (EvolutionProgressDeltaState *deltas = EvolutionProgressDeltaState::Instance::find())
                deltas->storeSnapshot(workout.id, schedule->exerciseEvolutionProgresses,
                                      schedule->fulfilledExerciseEvolutionsLiteralIds);
            return thenFor<void>(this, finish->updateEvolutions(*schedule, workout),
                                 [finish, schedule, workout] { finish->completeWorkout(*schedule, workout); });
        });
    return finishSoftly(this, updated, "Error marking workout as started for program failed ");
}

} // namespace movara
