#include "root/services/recording-upload.remote.h"

#include "api/bunny-storage-upload.h"
#include "api/firestore/content.h"
#include "api/firestore/social.h"
#include "api/firestore/workout.h"
#include "api/storage.h"
#include "blocs/workout-thread.state.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "utils/all-done.h"
#include "utils/logging.h"

#include <QDateTime>

namespace movara {

namespace {

/// The set as the coach's thread shows it: one message per set, under the set's own id so that a repeated
/// post overwrites it.
QFuture<void> recordingUploadCoachSubmission(const CoachSubmissionContext &coach, const std::string &entryId,
                                             const std::string &setId, const Json &attachmentJson)
{
    return firestore::getMessageThread(coach.messageThreadId)
        .then([coach, entryId, setId, attachmentJson](const std::optional<MessageThread> &found) {
            if (!found) {
                log().severe("[UploadQueue] coach thread " + coach.messageThreadId + " not found for set " + setId);
                return QtFuture::makeReadyFuture();
            }
            const FileAttachment attachment = FileAttachment::fromJson(attachmentJson);
            Message message(coach.senderUid,
                            MessageContent{
                                .sendToUid = coach.coachUid,
                                .referenceWorkoutId = coach.referencedWorkoutId,
                                .referencingExerciseId = entryId,
                                .referencingParentPresetId = coach.referencedParentPresetId.empty()
                                    ? std::nullopt
                                    : std::optional(coach.referencedParentPresetId),
                                .referencingPresetId = coach.referencedPresetId,
                                .referencingSetId = setId,
                                .isOriginalReferenceMessage = true,
                                .body = coach.body,
                                .attachments = std::vector{attachment},
                                .mediaUrl = attachment.fileUrl,
                            });
            message.id = coach.messageId;
            message.sendAt = coach.sentAt;
            MessageThread thread = *found;
            thread.lastUpdate = QDateTime::currentMSecsSinceEpoch();
            return allDone({firestore::pushMessageThread(thread),
                            firestore::pushMessageMessageThread(message, coach.messageThreadId)});
        })
        .unwrap();
}

} // namespace

RecordingUploadQueue::Remote recordingUploadRemote()
{
    return RecordingUploadQueue::Remote{
        .uploadAttachment =
            [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
                return media::uploadAttachmentFileBunnyCDN(std::move(attachment),
                                                           media::UploadOptions{.onProgress = std::move(onProgress)});
            },
        .uploadFile = [](const std::string &file,
                         const std::string &name) { return media::uploadFile(QString::fromStdString(file), name); },
        .patchExerciseEntrySetAttachment = &firestore::patchExerciseEntrySetAttachment,
        .patchWorkoutThreadSetAttachment = &firestore::patchWorkoutThreadSetAttachment,
        .applyUploadedAttachment =
            [](const std::string &threadId, const std::string &setId, const Json &attachment,
               const std::optional<Json> &poseEstimation) {
                if (WorkoutThreadState *threads = WorkoutThreadState::Instance::find())
                    threads->applyUploadedAttachment(threadId, setId, attachment, poseEstimation);
            },
        .applyUploadedEntryAttachment =
            [](const std::string &entryId, const std::string &setId, const Json &attachment,
               const std::optional<Json> &poseEstimation) {
                if (const auto entries = statistics::ExerciseEntriesInstance::find())
                    entries->applyUploadedAttachment(entryId, setId, attachment, poseEstimation);
            },
        .sendCoachSubmission = &recordingUploadCoachSubmission,
    };
}

} // namespace movara
