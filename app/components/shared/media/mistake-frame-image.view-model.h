#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace movara {

class IStorageDownloadUrls;

/// The annotated frame of a common mistake: turns its storage address into a download address. A frame
/// that cannot be resolved (deleted, not permitted, malformed) hides, and the error only goes to the log.
class MistakeFrameImageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString storageUrl READ storageUrl WRITE setStorageUrl NOTIFY storageUrlChanged)
    Q_PROPERTY(QUrl downloadUrl READ downloadUrl NOTIFY stateChanged)
    Q_PROPERTY(bool resolved READ resolved NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    explicit MistakeFrameImageViewModel(QObject *parent = nullptr);

    QString storageUrl() const { return m_storageUrl; }
    /// A new address brings back the resolving state and resolves it.
    void setStorageUrl(const QString &url);
    QUrl downloadUrl() const { return m_downloadUrl; }
    bool resolved() const { return !m_downloadUrl.isEmpty(); }
    bool failed() const { return m_failed; }

    /// Resolves through the installed kit services' storage.
    Q_INVOKABLE void start();
    void start(IStorageDownloadUrls &storage);

signals:
    void storageUrlChanged();
    void stateChanged();

private:
    void resolve();

    QString m_storageUrl;
    QUrl m_downloadUrl;
    bool m_failed = false;
    bool m_started = false;
    IStorageDownloadUrls *m_storage = nullptr;
    int m_generation = 0;
};

} // namespace movara
