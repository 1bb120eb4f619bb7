#include "blocs/workout-finish.services.h"

#include "api/firestore/social.h"
#include "blocs/auth.state.h"
#include "blocs/recording-upload-queue.state.h"
#include "blocs/schedule-environment.h"
#include "blocs/schedule-joins.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/message.model.h"
#include "models/services/model-services.h"
#include "utils/handle-exercise-evolutions.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <memory>
#include <stdexcept>

namespace movara {

namespace {

/// Whether the thread joins the signed-in user with the partner.
bool finishServicesJoins(const MessageThread &thread, const std::string &self, const std::string &partner)
{
    if (!thread.participantUids)
        return false;
    for (const std::string &uid : *thread.participantUids) {
        if (uid != self && uid == partner)
            return true;
    }
    return false;
}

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

QFuture<MessageThread> AppWorkoutFinishServices::messageThreadWith(const std::string &partnerUid)
{
    const std::optional<std::string> self = services::signedInUserId();
    if (!self || partnerUid.empty() || partnerUid == *self)
        return QtFuture::makeExceptionalFuture<MessageThread>(std::make_exception_ptr(
            std::runtime_error("Could not find or create message thread for user " + partnerUid + ".")));
    const auto key = std::make_pair(*self, partnerUid);
    if (const auto made = m_madeThreads.find(key); made != m_madeThreads.end())
        return QtFuture::makeReadyFuture(made->second);
    return thenFor<MessageThread>(this, firestore::getMessageThreadsForUser(*self),
                                  [this, key](const std::vector<MessageThread> &threads) {
                                      for (const MessageThread &thread : threads) {
                                          if (finishServicesJoins(thread, key.first, key.second))
                                              return thread;
                                      }
                                      // Kept, so that the entries, the uploads and the messages of one
                                      // finish all name the one thread that the first message writes.
                                      const auto made = m_madeThreads.try_emplace(key, MessageThread::create(key.first, key.second));
                                      return made.first->second;
                                  });
}

QFuture<std::string> AppWorkoutFinishServices::getMessageThreadForUser(const std::string &coachUid)
{
    return messageThreadWith(coachUid).then([](const MessageThread &thread) { return thread.id; });
}

QFuture<void> AppWorkoutFinishServices::sendFinishedWorkoutMessages(const WorkoutThread &thread)
{
    const AuthState *auth = AuthState::Instance::find();
    const std::optional<std::string> coachUid = auth && auth->user() ? auth->user()->coachUid : std::nullopt;
    const std::optional<std::string> self = services::signedInUserId();
    if (!coachUid || !self || !thread.workout)
        return QtFuture::makeReadyFuture();
    return chainFor<void>(this, messageThreadWith(*coachUid), [this, thread, coach = *coachUid, self = *self](MessageThread chat) {
        Workout workout = *thread.workout;
        std::vector<Message> messages;
        messages.emplace_back(self, MessageContent{.sendToUid = coach,
                                                   .referenceWorkoutId = thread.id,
                                                   .isOriginalReferenceMessage = true,
                                                   .body = workout.note});
        for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
            for (const ExerciseSet &set : exercise->sets) {
                const std::optional<FileAttachment> &attachment = set.attachment;
                if (attachment && attachment->uploadStatus == "pending")
                    continue;
                const bool uploaded = attachment && attachment->fileUrl;
                if (!uploaded && !set.note)
                    continue;
                Message message(self, MessageContent{
                                          .sendToUid = coach,
                                          .referenceWorkoutId = thread.id,
                                          .referencingExerciseId = exercise->entryId,
                                          .referencingParentPresetId = exercise->parentPresetId ? exercise->parentPresetId
                                                                                                : exercise->presetId,
                                          .referencingPresetId = exercise->presetId,
                                          .referencingSetId = set.id,
                                          .isOriginalReferenceMessage = true,
                                          .body = set.note,
                                          .attachments = attachment ? std::optional(std::vector{*attachment}) : std::nullopt,
                                          .mediaUrl = attachment ? attachment->fileUrl : std::nullopt,
                                      });
                if (set.submissionMessageId)
                    message.id = *set.submissionMessageId;
                message.sendAt = set.timestamp.value_or(services::nowMs());
                messages.push_back(std::move(message));
            }
        }
        chat.lastUpdate = services::nowMs();
        // The thread document first: a thread made here reaches the store with its first messages.
        return chainFor<void>(this, firestore::pushMessageThread(chat), [this, chat, messages, key = std::make_pair(self, coach)] {
            // Stored now, the thread is found with the user's threads from here on.
            m_madeThreads.erase(key);
            std::vector<QFuture<void>> writes;
            for (const Message &message : messages)
                writes.push_back(firestore::pushMessageMessageThread(message, chat.id));
            // Every message is written in parallel; the first failure fails the send.
            return QtFuture::whenAll(writes.begin(), writes.end()).then([](const QList<QFuture<void>> &settled) {
                for (QFuture<void> write : settled)
                    write.waitForFinished();
            });
        });
    });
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
