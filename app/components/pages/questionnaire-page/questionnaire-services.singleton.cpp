#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"

#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "utils/logging.h"

#include <QJSEngine>

namespace movara {

namespace {

QPointer<QuestionnaireServices> &questionnaireServicesInstalled()
{
    static QPointer<QuestionnaireServices> installed;
    return installed;
}

} // namespace

QuestionnaireServices::QuestionnaireServices(QObject *parent) : QObject(parent) {}

QuestionnaireServices *QuestionnaireServices::create(QQmlEngine *, QJSEngine *)
{
    QuestionnaireServices *services = &current();
    QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
    return services;
}

void QuestionnaireServices::install(QuestionnaireServices *services)
{
    questionnaireServicesInstalled() = services;
}

QuestionnaireServices &QuestionnaireServices::current()
{
    static QuestionnaireServices *fallback = new QuestionnaireServices(nullptr);
    QuestionnaireServices *installed = questionnaireServicesInstalled();
    return installed ? *installed : *fallback;
}

void QuestionnaireServices::setAppName(const QString &name)
{
    if (m_appName == name)
        return;
    m_appName = name;
    emit changed();
}

void QuestionnaireServices::setTermsAddresses(const QString &terms, const QString &privacy)
{
    m_termsAddress = terms;
    m_privacyAddress = privacy;
}

void QuestionnaireServices::setPreviewHost(const QString &host)
{
    m_previewHost = host;
}

void QuestionnaireServices::setDefaultImageHost(const QString &host)
{
    m_defaultImageHost = host;
}

bool QuestionnaireServices::useInch() const
{
    return m_units.useInch ? m_units.useInch() : m_useInch;
}

void QuestionnaireServices::setUseInch(bool use)
{
    if (m_units.setUseInch)
        m_units.setUseInch(use);
    m_useInch = use;
    emit unitsChanged();
}

bool QuestionnaireServices::useLbs() const
{
    return m_units.useLbs ? m_units.useLbs() : m_useLbs;
}

void QuestionnaireServices::setUseLbs(bool use)
{
    if (m_units.setUseLbs)
        m_units.setUseLbs(use);
    m_useLbs = use;
    emit unitsChanged();
}

QUrl QuestionnaireServices::previewPlaceholder() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/QuestionnairePage/assets/exercise-preview-placeholder.svg"));
}

bool QuestionnaireServices::openWebLink(const QString &address) const
{
    // The terms addresses come from the edition's configuration; a file or another scheme could start a
    // local program, so only the web is opened.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        log().warning("Refused to open " + address.toStdString());
        return false;
    }
    const QString encoded = url.toString(QUrl::FullyEncoded);
    if (m_openLink)
        m_openLink(encoded);
    emit const_cast<QuestionnaireServices *>(this)->linkOpened(encoded);
    return true;
}

QUrl QuestionnaireServices::previewImageSource(const QString &imageUrl) const
{
    return imageSource(m_previewHost, imageUrl);
}

QUrl QuestionnaireServices::defaultImageSource(const QString &imageUrl) const
{
    return imageSource(m_defaultImageHost, imageUrl);
}

QUrl QuestionnaireServices::imageSource(const QString &imageHost, const QString &imageUrl) const
{
    const QString trimmed = imageUrl.trimmed();
    if (trimmed.isEmpty())
        return previewPlaceholder();
    QUrl url(trimmed, QUrl::StrictMode);
    if (url.isRelative()) {
        if (imageHost.isEmpty())
            return previewPlaceholder();
        QString host = imageHost.trimmed();
        while (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        QString path = trimmed;
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        url = QUrl(host + QLatin1Char('/') + path, QUrl::StrictMode);
    }
    // Pictures come from the network in the open otherwise, and a local or plain-http address could be
    // swapped by anyone on the way: only an https address with a host is loaded.
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty()) {
        log().warning("Refused to load the preview picture " + trimmed.toStdString());
        return previewPlaceholder();
    }
    return url;
}

void QuestionnaireServices::answer(const QString &pageId, QJSValue next) const
{
    if (!next.isCallable())
        return;
    answerQuestionnairePage(pageId.isEmpty() ? std::nullopt : std::optional(pageId.toStdString()),
                            [&next] { next.call(); });
}

} // namespace movara
