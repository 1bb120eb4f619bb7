#include "updater-controller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>

UpdaterController::UpdaterController(QVersionNumber currentVersion, QObject *parent)
    : QObject(parent), m_currentVersion(std::move(currentVersion))
{
}

QUrl UpdaterController::feedUrl() const
{
    if (m_feedOverride)
        return *m_feedOverride;
    return QUrl(QSettings().value(kFeedSettingKey).toString());
}

void UpdaterController::checkForUpdates()
{
    const QUrl url = feedUrl();
    if (url.isEmpty() || !url.isValid()) {
        emit checkFinished(Outcome::NoSource, tr("No update source is set."));
        return;
    }
    QNetworkReply *reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            emit checkFinished(Outcome::Failed, tr("The update check failed: %1").arg(reply->errorString()));
            return;
        }
        finishWith(reply->readAll());
    });
}

void UpdaterController::finishWith(const QByteArray &feed)
{
    const QJsonObject entry = QJsonDocument::fromJson(feed).object();
    const QVersionNumber latest = QVersionNumber::fromString(entry.value("version").toString());
    if (latest.isNull()) {
        emit checkFinished(Outcome::Failed, tr("The update feed names no version."));
        return;
    }
    if (latest <= m_currentVersion) {
        emit checkFinished(Outcome::UpToDate, tr("Movara %1 is the newest version.").arg(m_currentVersion.toString()));
        return;
    }
    emit checkFinished(Outcome::UpdateAvailable, tr("Movara %1 is available: %2")
                                                     .arg(latest.toString(), entry.value("url").toString()));
}
