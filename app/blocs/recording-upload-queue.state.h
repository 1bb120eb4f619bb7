#pragma once

#include "blocs/recording-upload-queue.interface.h"
#include "blocs/workout-finish.bloc.h"
#include "blocs/workout.bloc.h"
#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class IConnectivity;
class IPreferences;

/// The durable queue of set recordings on their way to the hosted services: it moves each recording out of
/// the camera's temporary place into a folder of its own, and keeps one job per recorded set in the device
/// preferences, so that neither the file nor the job is lost to a restart. Whenever the device is online and
/// the athlete is signed in it drains: one job at a time, it uploads the rep snapshots and the video, writes
/// the uploaded attachment into the stored exercise entry and workout log and posts the set to the coach,
/// retrying a failed attempt with a growing delay before it gives the job up.
class RecordingUploadQueue : public QObject, public IDurableRecordings {
    Q_OBJECT
public:
    static constexpr const char *kQueueKey = "RECORDING_UPLOAD_QUEUE";
    static constexpr const char *kRecordingsFolder = "pending-recordings";
    static constexpr const char *kSnapshotsFolder = "rep-snapshots";
    /// Failed attempts after which a job is given up.
    static constexpr int64_t kMaxRetries = 5;

    /// One queued recording of a set, in its stored form.
    struct Job {
        std::string id;
        std::string uid;
        std::optional<std::string> workoutThreadId;
        std::string entryId;
        std::string setId;
        Json attachmentJson = Json::object();
        std::optional<Json> poseEstimationJson;
        std::optional<CoachSubmissionContext> coach;
        /// "pending", "uploading", "uploaded" or "failed".
        std::string status = "pending";
        int64_t retries = 0;
        /// A camera recording of the app, which the queue may move and delete, rather than a picked file.
        bool isVideoRecording = false;
        /// How far the running attempt's upload has come, 0 to 1; not stored.
        double progress = 0;

        /// Fails with std::invalid_argument on a missing required key or a wrong type.
        static Job fromJson(const Json &j);
        Json toJson() const;
    };

    /// What a drain reaches of the hosted services; each call fails its future on a failure.
    struct Remote {
        /// Uploads the attachment's local file and writes the uploaded addresses into it.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment>, std::function<void(double)> onProgress)> uploadAttachment;
        /// Puts a file into the signed-in user's folder under the name; answers its download address.
        std::function<QFuture<std::string>(const std::string &file, const std::string &name)> uploadFile;
        std::function<QFuture<void>(const std::string &uid, const std::string &entryId, const std::string &setId,
                                    const Json &attachment, const std::optional<Json> &poseEstimation)>
            patchExerciseEntrySetAttachment;
        std::function<QFuture<void>(const std::string &threadId, const std::string &setId, const Json &attachment,
                                    const std::optional<Json> &poseEstimation)>
            patchWorkoutThreadSetAttachment;
        /// The cached workout log; may throw.
        std::function<void(const std::string &threadId, const std::string &setId, const Json &attachment,
                           const std::optional<Json> &poseEstimation)>
            applyUploadedAttachment;
        /// The held copies of the exercise entry (the statistics and the recording library); may throw.
        std::function<void(const std::string &entryId, const std::string &setId, const Json &attachment,
                           const std::optional<Json> &poseEstimation)>
            applyUploadedEntryAttachment;
        /// Posts the uploaded set into the coach's thread; settles without a message when the thread is gone.
        std::function<QFuture<void>(const CoachSubmissionContext &coach, const std::string &entryId,
                                    const std::string &setId, const Json &attachment)>
            sendCoachSubmission;
    };

    struct Services {
        IPreferences *preferences = nullptr;
        /// The application's own documents folder.
        std::function<std::string()> documentsDirectory;
        /// The signed-in user, read at every drain; none while signed out.
        std::function<std::optional<std::string>()> signedInUid = [] { return std::nullopt; };
        /// Without one the device counts as online.
        IConnectivity *connectivity = nullptr;
        Remote remote;
        /// Runs the delayed retry drain.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> singleShot;
    };

    explicit RecordingUploadQueue(Services services, QObject *parent = nullptr);

    /// Reads the stored jobs once; later calls give the first read. A job stored while uploading is pending
    /// again, as the app was closed during its upload.
    QFuture<void> init();
    const std::vector<Job> &jobs() const { return m_jobs; }

    /// Moves (a camera recording) or copies (a picked file) the attachment's local file into the queue's
    /// folder and registers it as the attachment's local file; yields the durable path. An attachment that
    /// already has a durable path yields it unchanged. Fails when there is no local file or it cannot be
    /// placed; the temporary file is then kept.
    QFuture<std::string> persistRecordingDurably(const FileAttachment &attachment) override;
    /// Queues the set's recording unless it was uploaded already, has no local bytes or cannot be made
    /// durable (each logged and skipped).
    QFuture<void> submitRecording(RecordingSubmission submission);
    /// Replaces any job of the same set, appends the job, stores the queue and drains.
    QFuture<void> enqueue(Job job);

    /// One pass over the queue: each pending job of the signed-in athlete attempted once, in order, jobs
    /// queued meanwhile included; a failed attempt asks for a delayed retry drain. Does nothing while a drain
    /// runs, while signed out or offline.
    QFuture<void> drain();
    /// Puts a failed job back for another round of attempts and drains.
    QFuture<void> retry(const std::string &jobId);
    /// The jobs of a workout thread (of every thread with none) completed since the queue last held no job
    /// still to do.
    int completedCountForScope(const std::optional<std::string> &scopeId) const;
    /// The delay before the retry drain, by the fewest failed attempts of a job still to do.
    static std::chrono::seconds retryDelay(int64_t retries);

signals:
    void jobsChanged();

private:
    std::string summary() const;
    QFuture<void> persist();
    void emitJobs();
    /// Places the file; throws on failure.
    std::string placeDurably(FileAttachment &attachment) const;
    QFuture<bool> isOnline() const;
    Job *findJob(const std::string &id);
    /// Batch after batch until none is left; settles the drain.
    void runBatches(std::shared_ptr<QPromise<void>> done, std::shared_ptr<std::set<std::string>> attempted, std::string uid);
    /// Runs the next job of the batch; settles when the batch is done.
    QFuture<void> drainBatch(std::shared_ptr<std::set<std::string>> attempted, std::string uid);
    QFuture<void> drainJobs(std::shared_ptr<std::vector<std::string>> batch, size_t next,
                            std::shared_ptr<std::set<std::string>> attempted, std::string uid);
    /// True when the job completed and left the queue.
    QFuture<bool> process(const std::string &jobId, const std::string &uid);
    QFuture<bool> upload(const std::string &jobId, const std::string &uid);
    QFuture<Json> uploadSnapshots(Json poseEstimation, const std::string &uid, const std::string &entryId,
                                  const std::string &setId);
    QFuture<void> reconcile(const std::string &jobId, const std::string &uid);
    QFuture<void> markEntryFailed(const Job &job, const std::string &uid);
    QFuture<void> afterFailedAttempt(const std::string &jobId, const std::string &uid);
    void scheduleRetry();
    /// A local file is read or deleted only inside the queue's own folders.
    bool isOwnFile(const std::filesystem::path &file, const char *folder) const;

    Services m_services;
    std::vector<Job> m_jobs;
    std::optional<QFuture<void>> m_loaded;
    std::map<std::optional<std::string>, int> m_completed;
    bool m_draining = false;
    /// A drain was asked for while one ran.
    bool m_drainAgain = false;
    bool m_retryScheduled = false;
    bool m_retryWanted = false;
    bool m_followsConnectivity = false;
};

/// The queue as the upload indicator sees it.
class RecordingUploadProgress : public IRecordingUploadQueue {
    Q_OBJECT
public:
    explicit RecordingUploadProgress(RecordingUploadQueue &queue, QObject *parent = nullptr);

    std::vector<UploadJob> jobs() const override;
    int completedCountForScope(const std::optional<std::string> &scopeId) const override
    {
        return m_queue.completedCountForScope(scopeId);
    }
    void retry(const std::string &jobId) override;

private:
    RecordingUploadQueue &m_queue;
};

/// The stored form of a coach submission, keys in their stored order.
Json coachSubmissionToJson(const CoachSubmissionContext &coach);
CoachSubmissionContext coachSubmissionFromJson(const Json &j);

} // namespace movara
