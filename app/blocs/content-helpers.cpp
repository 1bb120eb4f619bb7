#include "blocs/content-helpers.h"

#include "api/storage.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara::content {

namespace {

/// Uploads a copy of the attachment and gives the uploaded copy; the caller's record is written afterwards, so
/// a failure leaves it as it was.
QFuture<FileAttachment> contentUpload(const FileAttachment &attachment, const Progress &onProgress)
{
    auto uploading = std::make_shared<FileAttachment>(attachment);
    return media::uploadAttachmentFileBunnyCDN(uploading, media::UploadOptions{std::nullopt, onProgress, false, std::nullopt})
        .then(continuationAnchor(), [uploading]() { return *uploading; });
}

void contentFlatten(ExerciseRoutine &exercise, std::vector<BaseExerciseRoutine *> &out)
{
    if (auto *single = dynamic_cast<BaseExerciseRoutine *>(&exercise)) {
        out.push_back(single);
    } else if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&exercise)) {
        for (const auto &member : superset->exercises)
            contentFlatten(*member, out);
    } else if (auto *alternatives = dynamic_cast<AlternativesExerciseRoutine *>(&exercise)) {
        for (const auto &member : alternatives->exercises)
            contentFlatten(*member, out);
    }
}

} // namespace

QFuture<void> uploadExercisePresetPreview(std::shared_ptr<ExercisePreset> preset, Progress onProgress)
{
    if (!preset->attachment)
        return QtFuture::makeReadyFuture();
    const FileAttachment &attachment = *preset->attachment;
    if (attachment.fileType == "youtube") {
        preset->previewUrl = attachment.fileUrl;
        preset->previewType = "youtube";
        preset->thumbnailUrl = attachment.thumbnailUrl;
        return QtFuture::makeReadyFuture();
    }
    if (!attachment.hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(attachment, onProgress).then(continuationAnchor(), [preset](const FileAttachment &uploaded) {
        preset->attachment = uploaded;
        preset->previewUrl = uploaded.fileUrl;
        preset->previewType = uploaded.fileType;
        preset->thumbnailUrl = uploaded.thumbnailUrl;
        debugPrint("Uploaded file to " + uploaded.fileUrl.value_or(""));
    });
}

QFuture<void> uploadExercisePresetPreviews(const std::vector<std::shared_ptr<ExercisePreset>> &presets, Progress onProgress)
{
    std::vector<QFuture<void>> uploads;
    for (const auto &preset : presets) {
        uploads.push_back(uploadExercisePresetPreview(preset, onProgress));
        if (preset->progressions)
            for (const auto &progression : *preset->progressions)
                // The progression lives in its preset, which the upload keeps alive.
                uploads.push_back(uploadExercisePresetPreview(std::shared_ptr<ExercisePreset>(preset, progression.get()), onProgress));
    }
    struct Join {
        QPromise<void> promise;
        size_t left = 0;
        std::exception_ptr firstFailure;
    };
    auto join = std::make_shared<Join>();
    join->promise.start();
    join->left = uploads.size();
    if (join->left == 0)
        join->promise.finish();
    for (size_t i = 0; i < uploads.size(); ++i) {
        uploads[i].then(continuationAnchor(), [join](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                if (!join->firstFailure)
                    join->firstFailure = std::current_exception();
            }
            if (--join->left > 0)
                return;
            if (join->firstFailure)
                join->promise.setException(join->firstFailure);
            join->promise.finish();
        });
    }
    return join->promise.future();
}

QFuture<void> uploadRoutineThumbnail(std::shared_ptr<Routine> routine, Progress onProgress)
{
    if (!routine->attachment)
        return QtFuture::makeReadyFuture();
    if (routine->attachment->fileType == "youtube") {
        routine->thumbnailUrl = routine->attachment->fileUrl;
        routine->thumbnailType = "youtube";
        return QtFuture::makeReadyFuture();
    }
    if (!routine->attachment->hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(*routine->attachment, onProgress).then(continuationAnchor(), [routine](const FileAttachment &uploaded) {
        routine->attachment = uploaded;
        routine->thumbnailUrl = uploaded.fileUrl;
        routine->thumbnailType = uploaded.fileType;
    });
}

QFuture<void> uploadLectureAttachment(std::shared_ptr<Tutor> lecture, Progress onProgress)
{
    if (!lecture->attachment || !lecture->attachment->hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(*lecture->attachment, onProgress).then(continuationAnchor(), [lecture](const FileAttachment &uploaded) {
        lecture->attachment = uploaded;
        debugPrint("Uploaded lecture attachment to " + uploaded.fileUrl.value_or(""));
    });
}

std::vector<BaseExerciseRoutine *> getAllBaseExercisesFromExercises(const ExerciseRoutineList &exercises)
{
    std::vector<BaseExerciseRoutine *> out;
    for (const auto &exercise : exercises)
        contentFlatten(*exercise, out);
    return out;
}

QPointF myPointerDragAnchorStrategy()
{
    return QPointF(10, 0);
}

} // namespace movara::content
