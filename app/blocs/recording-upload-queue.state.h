#pragma once

#include "blocs/workout-finish.bloc.h"
#include "blocs/workout.bloc.h"
#include "models/json.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class IPreferences;

/// The durable queue of set recordings on their way to the hosted services: it moves each recording out of
/// the camera's temporary place into a folder of its own, and keeps one job per recorded set in the device
/// preferences, so that neither the file nor the job is lost to a restart. Uploading the jobs is the
/// drain's work, which this build does not run: the jobs wait, stored, until it does.
class RecordingUploadQueue : public QObject, public IDurableRecordings {
    Q_OBJECT
public:
    static constexpr const char *kQueueKey = "RECORDING_UPLOAD_QUEUE";
    static constexpr const char *kRecordingsFolder = "pending-recordings";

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

        /// Fails with std::invalid_argument on a missing required key or a wrong type.
        static Job fromJson(const Json &j);
        Json toJson() const;
    };

    struct Services {
        IPreferences *preferences = nullptr;
        /// The application's own documents folder.
        std::function<std::string()> documentsDirectory;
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
    /// Replaces any job of the same set, appends the job and stores the queue.
    QFuture<void> enqueue(Job job);

signals:
    void jobsChanged();

private:
    std::string summary() const;
    QFuture<void> persist();
    /// Places the file; throws on failure.
    std::string placeDurably(FileAttachment &attachment) const;

    Services m_services;
    std::vector<Job> m_jobs;
    std::optional<QFuture<void>> m_loaded;
};

/// The stored form of a coach submission, keys in their stored order.
Json coachSubmissionToJson(const CoachSubmissionContext &coach);
CoachSubmissionContext coachSubmissionFromJson(const Json &j);

} // namespace movara
