#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The load, failure and retry state of one video item: the item owns one player while `playerActive` is
/// set, reports how its load ended, and shows what `view` says. A retry drops the player and loads a new one
/// after a growing delay; a successful load resets the delay.
class VideoItemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool isLocalFile READ isLocalFile WRITE setIsLocalFile NOTIFY sourceChanged)
    /// The CDN's pull-zone domain whose failed videos may still be processing.
    Q_PROPERTY(QString pullZoneDomain READ pullZoneDomain WRITE setPullZoneDomain NOTIFY sourceChanged)
    /// The log names of the kinds differ ("Retrying video player in " for the plain preview).
    Q_PROPERTY(bool plain READ plain WRITE setPlain NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool playerActive READ playerActive NOTIFY playerActiveChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY viewChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY viewChanged)
    Q_PROPERTY(int attempt READ attempt NOTIFY viewChanged)
    Q_PROPERTY(QString cdnVideoId READ cdnVideoId NOTIFY sourceChanged)
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
public:
    enum View { Loading, Player, Processing, Error };
    Q_ENUM(View)

    /// Waits the seconds, then runs the step, unless the state is gone by then.
    using Wait = std::function<void(int seconds, std::function<void()> step)>;

    explicit VideoItemState(QObject *parent = nullptr);
    ~VideoItemState() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool isLocalFile() const { return m_isLocalFile; }
    void setIsLocalFile(bool isLocalFile);
    QString pullZoneDomain() const { return m_pullZoneDomain; }
    void setPullZoneDomain(const QString &domain);
    bool plain() const { return m_plain; }
    void setPlain(bool plain);

    QUrl source() const;
    bool playerActive() const { return m_playerActive; }
    bool loaded() const { return m_loaded; }
    bool failed() const { return m_failed; }
    int attempt() const { return m_attempt; }
    QString cdnVideoId() const;
    View view() const;

    /// The view starts loading once it is shown.
    Q_INVOKABLE void start();
    /// The player reports that it loaded its video.
    Q_INVOKABLE void playerLoaded();
    /// The player reports that its load failed; errors after a successful load are the player's own.
    Q_INVOKABLE void playerFailed(const QString &error);
    /// "Try again" and the processing view's ready callback.
    Q_INVOKABLE void retry();

    void setWait(Wait wait) { m_wait = std::move(wait); }

signals:
    void urlChanged();
    void sourceChanged();
    void playerActiveChanged();
    void viewChanged();

private:
    void setPlayerActive(bool active);
    void reload();

    QString m_url;
    bool m_isLocalFile = false;
    QString m_pullZoneDomain;
    bool m_plain = false;
    bool m_started = false;
    bool m_playerActive = false;
    bool m_loaded = false;
    bool m_failed = false;
    int m_attempt = 0;
    Wait m_wait;
};

} // namespace movara
