#pragma once

#include "blocs/recording-upload-queue.interface.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace movara::test_support {

/// An upload queue whose jobs a view test sets (`setJobs([{id, thread, status, progress}])`); it records
/// the jobs retried and puts them back to pending.
class FakeUploadQueue : public IRecordingUploadQueue {
    Q_OBJECT
    Q_PROPERTY(QStringList retried READ retried NOTIFY jobsChanged)
public:
    using IRecordingUploadQueue::IRecordingUploadQueue;

    std::vector<UploadJob> jobs() const override { return m_jobs; }
    int completedCountForScope(const std::optional<std::string> &) const override { return 0; }
    void retry(const std::string &jobId) override
    {
        m_retried.append(QString::fromStdString(jobId));
        for (UploadJob &job : m_jobs) {
            if (job.id == jobId)
                job.status = "pending";
        }
        emit jobsChanged();
    }

    QStringList retried() const { return m_retried; }
    Q_INVOKABLE void setJobs(const QVariantList &jobs)
    {
        m_jobs.clear();
        for (const QVariant &entry : jobs) {
            const QVariantMap job = entry.toMap();
            const QString thread = job.value("thread").toString();
            m_jobs.push_back(UploadJob{job.value("id").toString().toStdString(),
                                       thread.isEmpty() ? std::nullopt : std::optional(thread.toStdString()),
                                       job.value("status").toString().toStdString(), job.value("progress").toDouble()});
        }
        emit jobsChanged();
    }

private:
    std::vector<UploadJob> m_jobs;
    QStringList m_retried;
};

} // namespace movara::test_support
