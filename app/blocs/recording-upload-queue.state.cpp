#include "blocs/recording-upload-queue.state.h"

#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/then-for.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>

namespace movara {

namespace {

/// An attachment id names the durable file only when it is a plain name: ids come from stored and
/// assistant-supplied workouts, and a path-like id would place or overwrite a file outside the folder.
bool uploadQueueIsPlainName(const std::string &id)
{
    static const std::regex plain("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id, plain);
}

} // namespace

Json coachSubmissionToJson(const CoachSubmissionContext &coach)
{
    Json j = {{"coachUid", coach.coachUid},
              {"senderUid", coach.senderUid},
              {"threadId", coach.messageThreadId},
              {"submissionMessageId", coach.messageId},
              {"referenceWorkoutId", coach.referencedWorkoutId},
              {"referencingPresetId", coach.referencedPresetId}};
    if (!coach.referencedParentPresetId.empty())
        j["referencingParentPresetId"] = coach.referencedParentPresetId;
    if (coach.body)
        j["body"] = *coach.body;
    j["sendAt"] = coach.sentAt;
    return j;
}

CoachSubmissionContext coachSubmissionFromJson(const Json &j)
{
    return CoachSubmissionContext{
        .coachUid = json::reqString(j, "coachUid"),
        .senderUid = json::reqString(j, "senderUid"),
        .messageThreadId = json::reqString(j, "threadId"),
        .messageId = json::reqString(j, "submissionMessageId"),
        .referencedWorkoutId = json::reqString(j, "referenceWorkoutId"),
        .referencedPresetId = json::reqString(j, "referencingPresetId"),
        .referencedParentPresetId = json::optString(j, "referencingParentPresetId").value_or(""),
        .body = json::optString(j, "body"),
        .sentAt = json::reqInt(j, "sendAt"),
    };
}

RecordingUploadQueue::Job RecordingUploadQueue::Job::fromJson(const Json &j)
{
    Job job;
    job.id = json::reqString(j, "id");
    job.uid = json::reqString(j, "uid");
    job.workoutThreadId = json::optString(j, "workoutThreadId");
    job.entryId = json::reqString(j, "entryId");
    job.setId = json::reqString(j, "setId");
    const Json *attachment = json::optObject(j, "attachmentJson");
    if (!attachment)
        throw std::invalid_argument("An upload job needs its attachmentJson");
    job.attachmentJson = *attachment;
    job.poseEstimationJson = json::optJsonObject(j, "poseEstimationJson");
    if (const Json *coach = json::optObject(j, "coach"))
        job.coach = coachSubmissionFromJson(*coach);
    job.status = json::optString(j, "status").value_or("pending");
    job.retries = json::optInt(j, "retries").value_or(0);
    job.isVideoRecording = json::optBool(j, "isVideoRecording").value_or(false);
    return job;
}

Json RecordingUploadQueue::Job::toJson() const
{
    Json j = {{"id", id}, {"uid", uid}};
    if (workoutThreadId)
        j["workoutThreadId"] = *workoutThreadId;
    j["entryId"] = entryId;
    j["setId"] = setId;
    j["attachmentJson"] = attachmentJson;
    if (poseEstimationJson)
        j["poseEstimationJson"] = *poseEstimationJson;
    if (coach)
        j["coach"] = coachSubmissionToJson(*coach);
    j["status"] = status;
    j["retries"] = retries;
    j["isVideoRecording"] = isVideoRecording;
    return j;
}

RecordingUploadQueue::RecordingUploadQueue(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!m_services.preferences || !m_services.documentsDirectory)
        throw std::invalid_argument("The upload queue needs the preferences and the documents folder");
}

QFuture<void> RecordingUploadQueue::init()
{
    if (m_loaded)
        return *m_loaded;
    m_loaded = thenFor<void>(this, m_services.preferences->getAll(), [this](const PreferenceMap &all) {
        m_jobs.clear();
        const auto stored = all.find(kQueueKey);
        if (stored != all.end() && std::holds_alternative<std::string>(stored->second)) {
            try {
                const Json list = json::parse(std::get<std::string>(stored->second), kQueueKey);
                for (const Json &element : list) {
                    Job job = Job::fromJson(element);
                    if (job.status == "uploading")
                        job.status = "pending";
                    m_jobs.push_back(std::move(job));
                }
            } catch (const std::exception &error) {
                // The jobs read before the fault stay queued.
                log().severe(std::string("[UploadQueue] failed to load persisted jobs ") + error.what());
            }
        }
        log().info("[UploadQueue] loaded persisted jobs (" + summary() + ")");
        emit jobsChanged();
    });
    return *m_loaded;
}

std::string RecordingUploadQueue::summary() const
{
    const auto count = [this](const char *status) {
        return std::to_string(std::count_if(m_jobs.begin(), m_jobs.end(), [status](const Job &job) { return job.status == status; }));
    };
    return "total=" + std::to_string(m_jobs.size()) + " pending=" + count("pending") + " uploading=" + count("uploading")
        + " uploaded=" + count("uploaded") + " failed=" + count("failed");
}

QFuture<void> RecordingUploadQueue::persist()
{
    Json list = Json::array();
    for (const Job &job : m_jobs)
        list.push_back(job.toJson());
    return m_services.preferences->set(kQueueKey, list.dump());
}

std::string RecordingUploadQueue::placeDurably(FileAttachment &attachment) const
{
    namespace fs = std::filesystem;
    const std::optional<FileAttachment::LocalFile> source = attachment.localFile();
    if (!source || source->empty())
        throw std::runtime_error("The recording has no local file");
    const fs::path folder = fs::path(m_services.documentsDirectory()) / kRecordingsFolder;
    fs::create_directories(folder);
    const std::string name = attachment.id && uploadQueueIsPlainName(*attachment.id) ? *attachment.id : generateUniqueId();
    const fs::path target = folder / (name + ".mp4");
    if (fs::weakly_canonical(*source) != fs::weakly_canonical(target)) {
        if (attachment.isVideoRecording) {
            std::error_code renamed;
            fs::rename(*source, target, renamed);
            if (renamed) {
                // Another file system: copy, then let go of the camera's file.
                fs::copy_file(*source, target, fs::copy_options::overwrite_existing);
                std::error_code ignored;
                fs::remove(*source, ignored);
            }
        } else {
            // A picked file belongs to the user; it stays where it is.
            fs::copy_file(*source, target, fs::copy_options::overwrite_existing);
        }
    }
    attachment.ensureId();
    attachment.localPath = target.string();
    attachment.setLocalFile(target);
    log().info("[UploadQueue] persisted recording to " + target.string() + " (isVideoRecording="
               + (attachment.isVideoRecording ? "true" : "false") + ")");
    return target.string();
}

QFuture<std::string> RecordingUploadQueue::persistRecordingDurably(const FileAttachment &attachment)
{
    if (attachment.localPath && attachment.hasLocalFile())
        return QtFuture::makeReadyFuture(*attachment.localPath);
    FileAttachment placed = attachment;
    try {
        return QtFuture::makeReadyFuture(placeDurably(placed));
    } catch (const std::exception &error) {
        log().severe(std::string("[UploadQueue] persistRecordingDurably failed; keeping temp file ") + error.what());
        return QtFuture::makeExceptionalFuture<std::string>(std::current_exception());
    }
}

QFuture<void> RecordingUploadQueue::submitRecording(RecordingSubmission submission)
{
    FileAttachment &attachment = submission.attachment;
    const std::string where = "(" + submission.entryId + "/" + submission.setId + ")";
    if (attachment.fileUrl) {
        log().info("[UploadQueue] submitRecording skip: already uploaded " + where);
        return QtFuture::makeReadyFuture();
    }
    if (!attachment.hasLocalFile()) {
        log().info("[UploadQueue] submitRecording skip: no local bytes " + where);
        return QtFuture::makeReadyFuture();
    }
    if (!attachment.localPath) {
        try {
            placeDurably(attachment);
        } catch (const std::exception &error) {
            log().severe(std::string("[UploadQueue] persistRecordingDurably failed; keeping temp file ") + error.what());
            log().info("[UploadQueue] submitRecording skip: persist failed " + where);
            return QtFuture::makeReadyFuture();
        }
    }
    attachment.uploadStatus = "pending";
    Job job;
    job.id = generateUniqueId();
    job.uid = submission.athleteUid;
    job.workoutThreadId = submission.workoutId;
    job.entryId = submission.entryId;
    job.setId = submission.setId;
    job.attachmentJson = attachment.toJson();
    job.poseEstimationJson = submission.poseEstimation;
    job.coach = submission.coach;
    job.isVideoRecording = attachment.isVideoRecording;
    return enqueue(std::move(job));
}

QFuture<void> RecordingUploadQueue::enqueue(Job job)
{
    // The stored jobs are read first, so that a new job never writes over jobs of an earlier run.
    return chainFor<void>(this, init(), [this, job = std::move(job)]() {
        std::erase_if(m_jobs, [&job](const Job &queued) { return queued.entryId == job.entryId && queued.setId == job.setId; });
        m_jobs.push_back(job);
        log().info("[UploadQueue] enqueued job " + job.id + " (" + job.entryId + "/" + job.setId + ") → " + summary());
        return thenFor<void>(this, persist(), [this] { emit jobsChanged(); });
    });
}

} // namespace movara
