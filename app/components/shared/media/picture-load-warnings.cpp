#include "components/shared/media/picture-load-warnings.h"

#include "logging/logging.h"

#include <QMessageLogger>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QUrl>

namespace movara {

namespace {

/// Enough for the distinct reasons of a page's failed pictures; the oldest go first.
constexpr qsizetype kRememberedReasons = 32;

/// The reasons the picture loader gives of its own, before the address they name.
const QStringList &pictureLoaderReasons()
{
    static const QStringList reasons{
        QStringLiteral("Cannot open: "),           QStringLiteral("Error decoding: "),
        QStringLiteral("Error transferring "),     QStringLiteral("Invalid image data: "),
        QStringLiteral("Invalid image provider: "), QStringLiteral("Failed to get image from provider: "),
        QStringLiteral("Failed to get texture from provider: "),
    };
    return reasons;
}

/// The reason of an object's own warning ("QML <type>: <reason>"); empty for any other warning.
QString objectWarningReason(const QString &description)
{
    static const QRegularExpression objectWarning(QStringLiteral("^QML [A-Za-z_][A-Za-z0-9_]*: (.*)$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = objectWarning.match(description);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

PictureLoadFailures &PictureLoadFailures::instance()
{
    static PictureLoadFailures failures;
    return failures;
}

void PictureLoadFailures::watch(QNetworkAccessManager &manager)
{
    QObject::connect(&manager, &QNetworkAccessManager::finished, &manager, [this](QNetworkReply *reply) {
        // A request given up on (a row scrolled away) failed nothing the user sees.
        if (reply->error() == QNetworkReply::NoError || reply->error() == QNetworkReply::OperationCanceledError)
            return;
        // Without its query: a signed address carries its signature there.
        Logger::named("pictures").fine("Not fetched: " + reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString()
                                       + ": " + reply->errorString().toStdString());
        networkRequestFailed(reply->errorString());
    });
}

void PictureLoadFailures::networkRequestFailed(const QString &reason)
{
    const std::lock_guard lock(m_guard);
    m_networkReasons.removeAll(reason);
    m_networkReasons << reason;
    if (m_networkReasons.size() > kRememberedReasons)
        m_networkReasons.removeFirst();
}

bool PictureLoadFailures::isPictureLoadFailure(const QQmlError &warning) const
{
    const QString reason = objectWarningReason(warning.description());
    if (reason.isEmpty())
        return false;
    for (const QString &loaderReason : pictureLoaderReasons())
        if (reason.startsWith(loaderReason))
            return true;
    const std::lock_guard lock(m_guard);
    return m_networkReasons.contains(reason);
}

void printEngineWarning(const QQmlError &warning)
{
    const QByteArray file = warning.url().toString().toLatin1();
    const QMessageLogger logger(file.constData(), warning.line(), nullptr);
    switch (warning.messageType()) {
    case QtDebugMsg:
        logger.debug().noquote().nospace() << warning.toString();
        break;
    case QtInfoMsg:
        logger.info().noquote().nospace() << warning.toString();
        break;
    case QtCriticalMsg:
        logger.critical().noquote().nospace() << warning.toString();
        break;
    case QtWarningMsg:
    case QtFatalMsg:
        logger.warning().noquote().nospace() << warning.toString();
        break;
    }
}

void quietenPictureLoadFailures(QQmlEngine &engine)
{
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            if (PictureLoadFailures::instance().isPictureLoadFailure(warning))
                Logger::named("pictures").fine("Shown without its picture: " + warning.toString().toStdString());
            else
                printEngineWarning(warning);
        }
    });
}

} // namespace movara
