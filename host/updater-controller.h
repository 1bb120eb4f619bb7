#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

/// Checks an update feed for a newer version of the program. The feed is a small JSON document
/// ({"version": "1.2.0", "url": "https://..."}) at an address taken from the settings; with none set, a check
/// says so instead of failing.
class UpdaterController : public QObject {
    Q_OBJECT
public:
    enum class Outcome { NoSource, UpToDate, UpdateAvailable, Failed };
    Q_ENUM(Outcome)

    /// The settings key of the feed address.
    static constexpr const char *kFeedSettingKey = "updates/feedUrl";

    UpdaterController(QVersionNumber currentVersion, QObject *parent = nullptr);

    /// The address read from the settings on each check; tests and embedders may set it instead.
    void setFeedUrl(const QUrl &url) { m_feedOverride = url; }

public slots:
    void checkForUpdates();

signals:
    void checkFinished(UpdaterController::Outcome outcome, const QString &message);

private:
    QUrl feedUrl() const;
    void finishWith(const QByteArray &feed);

    QVersionNumber m_currentVersion;
    std::optional<QUrl> m_feedOverride;
    QNetworkAccessManager m_network;
};
