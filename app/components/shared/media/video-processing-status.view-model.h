#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class IDocumentWatcher;

/// Follows the processing document of one CDN video while its view is shown: "processing" until the
/// document says otherwise, calling `ready` once when it turns "ready". It stops for good on "ready",
/// "failed" or a missing document; the owner builds a new one for its next failure.
class VideoProcessingStatusViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString videoId READ videoId WRITE setVideoId NOTIFY videoIdChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool documentMissing READ documentMissing NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY statusChanged)
public:
    static constexpr const char *kCollection = "VideoProcessingStatus";

    explicit VideoProcessingStatusViewModel(QObject *parent = nullptr);
    ~VideoProcessingStatusViewModel() override;

    QString videoId() const { return m_videoId; }
    void setVideoId(const QString &id);
    QString status() const { return m_status; }
    bool documentMissing() const { return m_documentMissing; }
    bool failed() const { return m_status == QLatin1String("failed"); }
    bool listening() const { return m_subscription != nullptr; }

    /// Starts listening when the view is first shown; the installed kit services give the documents.
    Q_INVOKABLE void start();
    void start(IDocumentWatcher &documents);
    /// "Try playing anyway": calls the owner back every time.
    Q_INVOKABLE void tryPlayingAnyway();

signals:
    void videoIdChanged();
    void statusChanged();
    void ready();

private:
    void onChange(bool exists, const QString &status);
    void stop();

    QString m_videoId;
    QString m_status = QStringLiteral("processing");
    bool m_documentMissing = false;
    bool m_started = false;
    std::shared_ptr<void> m_subscription;
};

} // namespace movara
