#pragma once

#include "blocs/recording-upload-queue.interface.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What the recording upload indicator shows of the queue's jobs of one workout thread, or of all: the
/// running uploads with their count and progress, and the failed ones with a way to retry them.
class RecordingUploadIndicatorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::IRecordingUploadQueue *queue READ queue WRITE setQueue NOTIFY queueChanged)
    /// The workout thread whose jobs are shown; empty for all jobs.
    Q_PROPERTY(QString scopeId READ scopeId WRITE setScopeId NOTIFY scopeIdChanged)
    /// Whether any job of the scope is queued; nothing is shown otherwise.
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    /// Whether the progress part shows: while a job is active, or when none has failed.
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY stateChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY stateChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY stateChanged)
    /// No job is uploading yet: the bar runs without a value.
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY stateChanged)
    Q_PROPERTY(QString failedText READ failedText NOTIFY stateChanged)
    Q_PROPERTY(QString keepOpenText READ keepOpenText CONSTANT)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
public:
    explicit RecordingUploadIndicatorViewModel(QObject *parent = nullptr);

    IRecordingUploadQueue *queue() const { return m_queue; }
    void setQueue(IRecordingUploadQueue *queue);
    QString scopeId() const { return m_scopeId; }
    void setScopeId(const QString &scopeId);

    bool shown() const { return !m_failed.empty() || !m_active.empty(); }
    bool showsProgress() const { return !m_active.empty() || m_failed.empty(); }
    QString headline() const { return m_headline; }
    qreal progress() const { return m_progress.value_or(0); }
    bool indeterminate() const { return !m_progress.has_value(); }
    bool hasFailed() const { return !m_failed.empty(); }
    QString failedText() const;
    QString keepOpenText() const;
    QString retryText() const;

    /// Retries every failed job of the scope, in the queue's order, without waiting for one another.
    Q_INVOKABLE void retryFailed();

signals:
    void queueChanged();
    void scopeIdChanged();
    void stateChanged();

private:
    void refresh();

    QPointer<IRecordingUploadQueue> m_queue;
    QMetaObject::Connection m_queueConnection;
    QString m_scopeId;
    std::vector<UploadJob> m_active;
    std::vector<UploadJob> m_failed;
    std::optional<double> m_progress;
    QString m_headline;
};

} // namespace movara
