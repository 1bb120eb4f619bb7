#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One set recording waiting for its upload, or being uploaded.
struct UploadJob {
    std::string id;
    /// The workout thread the recording belongs to, when it belongs to one.
    std::optional<std::string> workoutThreadId;
    /// "pending", "uploading", "uploaded" or "failed"; a job that completes leaves the queue.
    std::string status;
    /// How far a running upload has come, from 0 to 1.
    double progress = 0;
};

/// The queue that uploads set recordings, as the views that show its progress see it. It announces
/// every change of its jobs.
class IRecordingUploadQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The upload queue belongs to the App.")
public:
    using QObject::QObject;

    virtual std::vector<UploadJob> jobs() const = 0;
    /// The jobs of a workout thread (of every thread with none) that completed since the counts were last
    /// cleared; the queue clears them once no job is left, or only failed ones.
    virtual int completedCountForScope(const std::optional<std::string> &scopeId) const = 0;
    /// Puts a failed job back to pending with its retries reset.
    virtual void retry(const std::string &jobId) = 0;

signals:
    void jobsChanged();
};

} // namespace movara
