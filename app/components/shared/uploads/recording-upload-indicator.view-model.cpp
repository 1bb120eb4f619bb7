#include "recording-upload-indicator.view-model.h"

#include <algorithm>

namespace movara {

RecordingUploadIndicatorViewModel::RecordingUploadIndicatorViewModel(QObject *parent) : QObject(parent) {}

void RecordingUploadIndicatorViewModel::setQueue(IRecordingUploadQueue *queue)
{
    if (m_queue == queue)
        return;
    disconnect(m_queueConnection);
    m_queue = queue;
    if (queue)
        m_queueConnection = connect(queue, &IRecordingUploadQueue::jobsChanged, this, &RecordingUploadIndicatorViewModel::refresh);
    emit queueChanged();
    refresh();
}

void RecordingUploadIndicatorViewModel::setScopeId(const QString &scopeId)
{
    if (m_scopeId == scopeId)
        return;
    m_scopeId = scopeId;
    emit scopeIdChanged();
    refresh();
}

void RecordingUploadIndicatorViewModel::refresh()
{
    const std::optional<std::string> scope =
        m_scopeId.isEmpty() ? std::nullopt : std::optional(m_scopeId.toStdString());
    m_active.clear();
    m_failed.clear();
    m_progress.reset();
    if (m_queue) {
        for (const UploadJob &job : m_queue->jobs()) {
            if (scope && job.workoutThreadId != scope)
                continue;
            (job.status == "failed" ? m_failed : m_active).push_back(job);
        }
    }
    const auto uploading =
        std::find_if(m_active.begin(), m_active.end(), [](const UploadJob &job) { return job.status == "uploading"; });
    if (uploading != m_active.end())
        m_progress = std::clamp(uploading->progress, 0.0, 1.0);

    const int completed = m_queue ? m_queue->completedCountForScope(scope) : 0;
    const int total = completed + static_cast<int>(m_active.size());
    const int current = std::clamp(completed + 1, 1, std::max(total, 1));
    m_headline = total > 1 ? QStringLiteral("Uploading video %1/%2…").arg(current).arg(total)
                           : QStringLiteral("Uploading workout video…");
    emit stateChanged();
}

QString RecordingUploadIndicatorViewModel::failedText() const
{
    const auto count = static_cast<int>(m_failed.size());
    return count == 1 ? QStringLiteral("1 video failed to upload") : QStringLiteral("%1 videos failed to upload").arg(count);
}

QString RecordingUploadIndicatorViewModel::keepOpenText() const
{
    return QStringLiteral("Keep the app open during this process for the upload to finish.");
}

QString RecordingUploadIndicatorViewModel::retryText() const
{
    return QStringLiteral("Retry");
}

void RecordingUploadIndicatorViewModel::retryFailed()
{
    if (!m_queue)
        return;
    // Copied first: a retry announces the change at once, which refreshes the list being walked.
    const std::vector<UploadJob> failed = m_failed;
    for (const UploadJob &job : failed) {
        if (m_queue)
            m_queue->retry(job.id);
    }
}

} // namespace movara
