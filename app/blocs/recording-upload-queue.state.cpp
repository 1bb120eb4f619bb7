#include "blocs/recording-upload-queue.state.h"

#include "models/unique-id.h"
#include "sdk/connectivity.client.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <cmath>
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

bool uploadQueueIsOnline(const ConnectivityResults &kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [](ConnectivityResult kind) { return kind != ConnectivityResult::none; });
}

/// Keeps what a failed step threw as the future's failure, so that one handler covers them all.
template <typename T, typename Step> QFuture<T> uploadQueueTry(Step step)
{
    try {
        return step();
    } catch (...) {
        return QtFuture::makeExceptionalFuture<T>(std::current_exception());
    }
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
        emitJobs();
        if (m_services.connectivity && !m_followsConnectivity) {
            m_followsConnectivity = true;
            m_services.connectivity->onConnectivityChanged(this, [this](const ConnectivityResults &kinds) {
                if (uploadQueueIsOnline(kinds))
                    leaveRunning(this, drain(), "Draining the recording upload queue");
            });
        }
        leaveRunning(this, drain(), "Draining the recording upload queue");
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
        return thenFor<void>(this, persist(), [this] {
            emitJobs();
            leaveRunning(this, drain(), "Draining the recording upload queue");
        });
    });
}

void RecordingUploadQueue::emitJobs()
{
    // The counts describe one round of work: they start again once nothing is left to do.
    if (std::all_of(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return job.status == "failed"; }))
        m_completed.clear();
    emit jobsChanged();
}

RecordingUploadQueue::Job *RecordingUploadQueue::findJob(const std::string &id)
{
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(), [&id](const Job &job) { return job.id == id; });
    return found == m_jobs.end() ? nullptr : &*found;
}

int RecordingUploadQueue::completedCountForScope(const std::optional<std::string> &scopeId) const
{
    if (!scopeId) {
        int total = 0;
        for (const auto &[scope, count] : m_completed)
            total += count;
        return total;
    }
    const auto found = m_completed.find(scopeId);
    return found == m_completed.end() ? 0 : found->second;
}

std::chrono::seconds RecordingUploadQueue::retryDelay(int64_t retries)
{
    const double delay = 5.0 * std::pow(2.0, static_cast<double>(std::max<int64_t>(retries, 0)));
    return std::chrono::seconds(static_cast<int64_t>(std::clamp(delay, 5.0, 300.0)));
}

QFuture<bool> RecordingUploadQueue::isOnline() const
{
    if (!m_services.connectivity)
        return QtFuture::makeReadyFuture(true);
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> answer = promise->future();
    // A failed check counts as online: the attempt's own failure decides then.
    whenDone(this, m_services.connectivity->checkConnectivity(),
             [promise](const ConnectivityResults &kinds) {
                 promise->addResult(uploadQueueIsOnline(kinds));
                 promise->finish();
             },
             [promise](const std::exception &) {
                 promise->addResult(true);
                 promise->finish();
             });
    return answer;
}

bool RecordingUploadQueue::isOwnFile(const std::filesystem::path &file, const char *folder) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::path(m_services.documentsDirectory()) / folder, error);
    const fs::path own = fs::weakly_canonical(file, error);
    if (error)
        return false;
    const auto [rootEnd, ownAt] = std::mismatch(root.begin(), root.end(), own.begin(), own.end());
    return rootEnd == root.end() && ownAt != own.end();
}

QFuture<void> RecordingUploadQueue::drain()
{
    if (m_draining) {
        // The running drain may already have looked for its last batch: it looks once more before it ends, so
        // that a job queued now does not wait for the next connection change or restart.
        m_drainAgain = true;
        log().info("[UploadQueue] drain skip: already draining (" + summary() + ")");
        return QtFuture::makeReadyFuture();
    }
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid) {
        log().info("[UploadQueue] drain skip: signed out (" + summary() + ")");
        return QtFuture::makeReadyFuture();
    }
    m_draining = true;
    m_drainAgain = false;
    return chainFor<void>(this, isOnline(), [this, uid = *uid](bool online) {
        if (!online) {
            m_draining = false;
            log().info("[UploadQueue] drain skip: offline (" + summary() + ")");
            return QtFuture::makeReadyFuture();
        }
        m_retryWanted = false;
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        QFuture<void> result = done->future();
        runBatches(done, std::make_shared<std::set<std::string>>(), uid);
        return result;
    });
}

void RecordingUploadQueue::runBatches(std::shared_ptr<QPromise<void>> done, std::shared_ptr<std::set<std::string>> attempted,
                                      std::string uid)
{
    whenDone(this, drainBatch(attempted, uid),
             [this, done, attempted, uid] {
                 // Asked for while the last batch was being looked for: one more look, with every job still
                 // attempted at most once.
                 if (std::exchange(m_drainAgain, false))
                     return runBatches(done, attempted, uid);
                 log().info("[UploadQueue] drain done (" + summary() + ")");
                 m_draining = false;
                 if (m_retryWanted)
                     scheduleRetry();
                 done->finish();
             },
             [this, done](const std::exception &) {
                 // No retry follows a drain that broke off: the next enqueue, retry or connection drains.
                 m_draining = false;
                 done->setException(std::current_exception());
                 done->finish();
             });
}

QFuture<void> RecordingUploadQueue::drainBatch(std::shared_ptr<std::set<std::string>> attempted, std::string uid)
{
    return chainFor<void>(this, isOnline(), [this, attempted, uid](bool online) {
        if (!online)
            return QtFuture::makeReadyFuture();
        auto batch = std::make_shared<std::vector<std::string>>();
        for (const Job &job : m_jobs) {
            // Another account's recordings wait for that account: their paths are its own.
            const bool todo = job.status == "pending" || job.status == "uploaded";
            if (todo && job.uid == uid && !attempted->count(job.id))
                batch->push_back(job.id);
        }
        if (batch->empty())
            return QtFuture::makeReadyFuture();
        log().info("[UploadQueue] drain batch: " + std::to_string(batch->size()) + " processable (" + summary() + ")");
        return chainFor<void>(this, drainJobs(batch, 0, attempted, uid), [this, attempted, uid]() {
            return drainBatch(attempted, uid);
        });
    });
}

QFuture<void> RecordingUploadQueue::drainJobs(std::shared_ptr<std::vector<std::string>> batch, size_t next,
                                              std::shared_ptr<std::set<std::string>> attempted, std::string uid)
{
    while (next < batch->size() && !findJob((*batch)[next]))
        ++next;
    if (next >= batch->size())
        return QtFuture::makeReadyFuture();
    const std::string jobId = (*batch)[next];
    return chainFor<void>(this, isOnline(), [this, batch, next, attempted, uid, jobId](bool online) {
        if (!online) {
            log().info("[UploadQueue] drain interrupted: went offline (" + summary() + ")");
            return QtFuture::makeReadyFuture();
        }
        Job *job = findJob(jobId);
        if (!job)
            return drainJobs(batch, next + 1, attempted, uid);
        attempted->insert(jobId);
        log().info("[UploadQueue] processing " + std::to_string(next + 1) + "/" + std::to_string(batch->size())
                   + " job " + jobId + " (" + job->entryId + "/" + job->setId + ", status=" + job->status
                   + ", retries=" + std::to_string(job->retries) + ")");
        return chainFor<void>(this, process(jobId, uid), [this, batch, next, attempted, uid, jobId](bool completed) {
            QFuture<void> after = completed ? QtFuture::makeReadyFuture() : afterFailedAttempt(jobId, uid);
            return chainFor<void>(this, after, [this, batch, next, attempted, uid] {
                return drainJobs(batch, next + 1, attempted, uid);
            });
        });
    });
}

QFuture<void> RecordingUploadQueue::afterFailedAttempt(const std::string &jobId, const std::string &uid)
{
    Job *job = findJob(jobId);
    if (!job)
        return QtFuture::makeReadyFuture();
    job->retries += 1;
    QFuture<void> marked = QtFuture::makeReadyFuture();
    if (job->retries < kMaxRetries) {
        log().info("[UploadQueue] job " + jobId + " attempt failed (retry " + std::to_string(job->retries) + "/"
                   + std::to_string(kMaxRetries) + "), will re-try");
        m_retryWanted = true;
    } else {
        job->status = "failed";
        log().info("[UploadQueue] job " + jobId + " FAILED permanently after " + std::to_string(job->retries) + " retries");
        marked = markEntryFailed(*job, uid);
    }
    return chainFor<void>(this, marked, [this, jobId] {
        // A recording whose file is gone can never be uploaded: the entry shows it failed, and the job is
        // dropped rather than offered for a retry that cannot succeed.
        Job *failed = findJob(jobId);
        if (failed && failed->status == "failed" && failed->attachmentJson.value("fileUrl", Json()).is_null()) {
            const std::optional<FileAttachment::LocalFile> file = FileAttachment::fromJson(failed->attachmentJson).localFile();
            std::error_code error;
            if (!file || !std::filesystem::exists(*file, error)) {
                log().severe("[UploadQueue] dropping job " + jobId + ": its recording is gone");
                std::erase_if(m_jobs, [&jobId](const Job &queued) { return queued.id == jobId; });
            }
        }
        return thenFor<void>(this, persist(), [this] { emitJobs(); });
    });
}

void RecordingUploadQueue::scheduleRetry()
{
    if (m_retryScheduled || !m_services.singleShot)
        return;
    m_retryScheduled = true;
    int64_t fewest = kMaxRetries;
    bool any = false;
    for (const Job &job : m_jobs) {
        if (job.status == "pending" || job.status == "uploaded") {
            fewest = any ? std::min(fewest, job.retries) : job.retries;
            any = true;
        }
    }
    const std::chrono::seconds delay = retryDelay(fewest);
    log().info("[UploadQueue] scheduling retry drain in " + std::to_string(delay.count()) + "s (" + summary() + ")");
    QPointer<RecordingUploadQueue> self(this);
    m_services.singleShot(delay, [self] {
        if (!self)
            return;
        self->m_retryScheduled = false;
        leaveRunning(self.data(), self->drain(), "Draining the recording upload queue");
    });
}

QFuture<bool> RecordingUploadQueue::process(const std::string &jobId, const std::string &uid)
{
    Job *job = findJob(jobId);
    if (!job)
        return QtFuture::makeReadyFuture(false);
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    QFuture<bool> result = answer->future();
    QFuture<bool> attempt;
    if (job->status == "uploaded") {
        // The bytes reached the content network in an earlier attempt: only the writes are left.
        log().info("[UploadQueue] job " + jobId + " bytes already uploaded → reconciling");
        attempt = thenFor<bool>(this, reconcile(jobId, uid), [] { return true; });
    } else {
        attempt = upload(jobId, uid);
    }
    whenDone(this, attempt,
             [answer](bool completed) {
                 answer->addResult(completed);
                 answer->finish();
             },
             [this, answer, jobId](const std::exception &error) {
                 if (Job *failed = findJob(jobId)) {
                     log().severe("[UploadQueue] job " + jobId + " failed (status=" + failed->status + ") " + error.what());
                     if (failed->status != "uploaded")
                         failed->status = "pending";
                     emitJobs();
                 }
                 answer->addResult(false);
                 answer->finish();
             });
    return result;
}

QFuture<bool> RecordingUploadQueue::upload(const std::string &jobId, const std::string &uid)
{
    Job *job = findJob(jobId);
    job->status = "uploading";
    job->progress = 0;
    emitJobs();
    log().info("[UploadQueue] job " + jobId + " upload started");
    auto attachment = std::make_shared<FileAttachment>(FileAttachment::fromJson(job->attachmentJson));
    attachment->isVideoRecording = job->isVideoRecording;
    const std::optional<FileAttachment::LocalFile> file = attachment->localFile();
    std::error_code missing;
    if (!file || !std::filesystem::exists(*file, missing)) {
        log().severe("[UploadQueue] local bytes missing for job " + jobId + " (" + attachment->localPath.value_or("none") + ")");
        // One more failed attempt gives the job up.
        job->retries = kMaxRetries - 1;
        job->status = "pending";
        return QtFuture::makeReadyFuture(false);
    }
    QFuture<Json> pose = job->poseEstimationJson
        ? uploadSnapshots(*job->poseEstimationJson, uid, job->entryId, job->setId)
        : QtFuture::makeReadyFuture(Json());
    return chainFor<bool>(this, pose, [this, jobId, uid, attachment](Json uploadedPose) {
        Job *running = findJob(jobId);
        if (!running)
            throw std::runtime_error("the job left the queue");
        if (!uploadedPose.is_null())
            running->poseEstimationJson = uploadedPose;
        auto lastLogged = std::make_shared<int>(-1);
        auto onProgress = [this, jobId, lastLogged](double value) {
            Job *progressing = findJob(jobId);
            if (!progressing)
                return;
            progressing->progress = value;
            emitJobs();
            const int percent = static_cast<int>(std::floor(value * 100));
            if (percent - *lastLogged >= 10) {
                *lastLogged = percent;
                log().info("[UploadQueue] job " + jobId + " upload progress " + std::to_string(percent / 10 * 10) + "%");
            }
        };
        return chainFor<bool>(this, uploadQueueTry<void>([&] { return m_services.remote.uploadAttachment(attachment, onProgress); }),
                              [this, jobId, uid, attachment] {
            log().info("[UploadQueue] job " + jobId + " bytes landed on CDN");
            attachment->uploadStatus = "uploaded";
            if (const auto placed = attachment->localFile(); placed && isOwnFile(*placed, kRecordingsFolder)) {
                std::error_code error;
                std::filesystem::remove(*placed, error);
                if (error)
                    log().info("[UploadQueue] job " + jobId + " could not delete managed copy " + placed->string() + ": "
                               + error.message());
            }
            attachment->clearLocalSource();
            Job *uploaded = findJob(jobId);
            if (!uploaded)
                throw std::runtime_error("the job left the queue");
            uploaded->attachmentJson = attachment->toJson();
            uploaded->status = "uploaded";
            uploaded->progress = 1;
            return chainFor<bool>(this, persist(), [this, jobId, uid] {
                emitJobs();
                return thenFor<bool>(this, reconcile(jobId, uid), [] { return true; });
            });
        });
    });
}

QFuture<Json> RecordingUploadQueue::uploadSnapshots(Json poseEstimation, const std::string &uid,
                                                    const std::string &entryId, const std::string &setId)
{
    const Json *snapshots = poseEstimation.is_object() ? json::optArray(poseEstimation, "snapshots") : nullptr;
    if (!snapshots || snapshots->empty())
        return QtFuture::makeReadyFuture(poseEstimation);
    auto entries = std::make_shared<Json>(*snapshots);
    QFuture<void> chain = QtFuture::makeReadyFuture();
    for (size_t i = 0; i < entries->size(); ++i) {
        chain = chainFor<void>(this, chain, [this, entries, i, uid, entryId, setId] {
            Json &entry = (*entries)[i];
            if (!entry.is_object() || !entry.contains("localFilePath"))
                return QtFuture::makeReadyFuture();
            const std::string path = entry.value("localFilePath", std::string());
            entry.erase("localFilePath");
            std::error_code error;
            // Snapshot paths come from stored pose data: only the camera's own snapshots are read and deleted.
            if (!isOwnFile(path, kSnapshotsFolder) || !std::filesystem::exists(path, error))
                return QtFuture::makeReadyFuture();
            std::string position = entry.value("position", std::string());
            if (position.empty())
                position = entry.value("isMinimum", false) ? "bottom" : "top";
            const Json rep = entry.value("repNumber", Json(0));
            const std::string repNumber = rep.is_number_integer() ? std::to_string(rep.get<int64_t>()) : rep.dump();
            const std::string name = "pose-analysis/" + uid + "/" + entryId + "/" + setId + "/snapshots/rep" + repNumber
                + "_" + position + ".jpg";
            auto done = std::make_shared<QPromise<void>>();
            done->start();
            QFuture<void> settled = done->future();
            whenDone(this, uploadQueueTry<std::string>([&] { return m_services.remote.uploadFile(path, name); }),
                     [entries, i, path, done](const std::string &address) {
                         (*entries)[i]["storagePath"] = address;
                         std::error_code ignored;
                         std::filesystem::remove(path, ignored);
                         done->finish();
                     },
                     [path, done](const std::exception &failure) {
                         // Not tried again: the video goes up without this snapshot.
                         log().severe("[UploadQueue] snapshot upload failed " + path + " " + failure.what());
                         done->finish();
                     });
            return settled;
        });
    }
    return thenFor<Json>(this, chain, [poseEstimation, entries]() mutable {
        poseEstimation["snapshots"] = *entries;
        return poseEstimation;
    });
}

QFuture<void> RecordingUploadQueue::reconcile(const std::string &jobId, const std::string &uid)
{
    const Job *job = findJob(jobId);
    if (!job)
        return QtFuture::makeReadyFuture();
    const Job snapshot = *job;
    const Remote &remote = m_services.remote;
    QFuture<void> entry = uploadQueueTry<void>([&] {
        return remote.patchExerciseEntrySetAttachment(uid, snapshot.entryId, snapshot.setId, snapshot.attachmentJson,
                                                      snapshot.poseEstimationJson);
    });
    return chainFor<void>(this, entry, [this, snapshot] {
        const Remote &remote = m_services.remote;
        try {
            if (remote.applyUploadedEntryAttachment)
                remote.applyUploadedEntryAttachment(snapshot.entryId, snapshot.setId, snapshot.attachmentJson,
                                                    snapshot.poseEstimationJson);
        } catch (const std::exception &error) {
            log().severe("[UploadQueue] failed to update the held exercise entry for job " + snapshot.id + " " + error.what());
        }
        QFuture<void> thread = QtFuture::makeReadyFuture();
        if (!snapshot.workoutThreadId) {
            log().info("[UploadQueue] job " + snapshot.id + " has NO workoutThreadId — workout log will not be patched");
        } else {
            const std::string threadId = *snapshot.workoutThreadId;
            log().info("[UploadQueue] reconciling workout-thread " + threadId + " set " + snapshot.setId + " for job " + snapshot.id);
            auto done = std::make_shared<QPromise<void>>();
            done->start();
            thread = done->future();
            whenDone(this, uploadQueueTry<void>([&] {
                         return remote.patchWorkoutThreadSetAttachment(threadId, snapshot.setId, snapshot.attachmentJson,
                                                                       snapshot.poseEstimationJson);
                     }),
                     [this, snapshot, threadId, done] {
                         try {
                             if (m_services.remote.applyUploadedAttachment)
                                 m_services.remote.applyUploadedAttachment(threadId, snapshot.setId, snapshot.attachmentJson,
                                                                           snapshot.poseEstimationJson);
                         } catch (const std::exception &error) {
                             log().severe("[UploadQueue] failed to update cached workout thread for job " + snapshot.id
                                          + " " + error.what());
                         }
                         done->finish();
                     },
                     [snapshot, done](const std::exception &error) {
                         // The entry holds the recording; the log's copy is a convenience.
                         log().severe("[UploadQueue] failed to patch workout-thread exercises for job " + snapshot.id + " "
                                      + error.what());
                         done->finish();
                     });
        }
        return chainFor<void>(this, thread, [this, snapshot] {
            QFuture<void> coach = snapshot.coach ? uploadQueueTry<void>([&] {
                return m_services.remote.sendCoachSubmission(*snapshot.coach, snapshot.entryId, snapshot.setId,
                                                             snapshot.attachmentJson);
            })
                                                 : QtFuture::makeReadyFuture();
            return chainFor<void>(this, coach, [this, snapshot] {
                std::erase_if(m_jobs, [&snapshot](const Job &queued) { return queued.id == snapshot.id; });
                m_completed[snapshot.workoutThreadId] += 1;
                log().info("[UploadQueue] job " + snapshot.id + " COMPLETE & removed (" + summary() + ")");
                return thenFor<void>(this, persist(), [this] { emitJobs(); });
            });
        });
    });
}

QFuture<void> RecordingUploadQueue::markEntryFailed(const Job &job, const std::string &uid)
{
    Job *stored = findJob(job.id);
    Json attachment = job.attachmentJson;
    attachment["uploadStatus"] = "failed";
    if (stored)
        stored->attachmentJson = attachment;
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> result = done->future();
    whenDone(this, uploadQueueTry<void>([&] {
                 return m_services.remote.patchExerciseEntrySetAttachment(uid, job.entryId, job.setId, attachment,
                                                                          job.poseEstimationJson);
             }),
             [done] { done->finish(); },
             [entryId = job.entryId, done](const std::exception &error) {
                 log().severe("[UploadQueue] failed to mark entry " + entryId + " failed " + error.what());
                 done->finish();
             });
    return result;
}

QFuture<void> RecordingUploadQueue::retry(const std::string &jobId)
{
    Job *job = findJob(jobId);
    if (!job)
        return QtFuture::makeReadyFuture();
    // A job whose video is up but whose writes failed only needs the writes: its local copy is gone.
    const bool uploaded = !job->attachmentJson.value("fileUrl", Json()).is_null();
    job->status = uploaded ? "uploaded" : "pending";
    job->retries = 0;
    return thenFor<void>(this, persist(), [this] {
        emitJobs();
        leaveRunning(this, drain(), "Draining the recording upload queue");
    });
}

RecordingUploadProgress::RecordingUploadProgress(RecordingUploadQueue &queue, QObject *parent)
    : IRecordingUploadQueue(parent), m_queue(queue)
{
    connect(&queue, &RecordingUploadQueue::jobsChanged, this, &IRecordingUploadQueue::jobsChanged);
}

std::vector<UploadJob> RecordingUploadProgress::jobs() const
{
    std::vector<UploadJob> shown;
    for (const RecordingUploadQueue::Job &job : m_queue.jobs())
        shown.push_back(UploadJob{job.id, job.workoutThreadId, job.status, job.progress});
    return shown;
}

void RecordingUploadProgress::retry(const std::string &jobId)
{
    leaveRunning(&m_queue, m_queue.retry(jobId), "Retrying a recording upload");
}

} // namespace movara
