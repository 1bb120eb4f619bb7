#include "components/shared/media/kit-services.singleton.h"

#include "utils/logging.h"

#include <QJSEngine>

namespace movara {

namespace {

QPointer<KitServices> &kitServicesInstalled()
{
    static QPointer<KitServices> installed;
    return installed;
}

KitServices &kitServicesDefault()
{
    static KitServices *fallback = new KitServices(nullptr);
    return *fallback;
}

} // namespace

KitServices::KitServices(QObject *parent) : QObject(parent) {}

KitServices *KitServices::create(QQmlEngine *, QJSEngine *)
{
    KitServices *services = &current();
    QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
    return services;
}

void KitServices::install(KitServices *services)
{
    kitServicesInstalled() = services;
}

KitServices &KitServices::current()
{
    KitServices *installed = kitServicesInstalled();
    return installed ? *installed : kitServicesDefault();
}

#define MOVARA_KIT_SETTER(setter, member, type, signal)                                                                \
    void KitServices::setter(type value)                                                                               \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal();                                                                                                 \
    }

MOVARA_KIT_SETTER(setDataSaveMode, m_dataSaveMode, bool, dataSaveModeChanged)
MOVARA_KIT_SETTER(setIsMobileConnection, m_isMobileConnection, bool, isMobileConnectionChanged)
MOVARA_KIT_SETTER(setContentPlaceholder, m_contentPlaceholder, const QUrl &, placeholdersChanged)
MOVARA_KIT_SETTER(setEditionContentPlaceholder, m_editionContentPlaceholder, const QUrl &, placeholdersChanged)
MOVARA_KIT_SETTER(setIsCoachingPlatform, m_isCoachingPlatform, bool, isCoachingPlatformChanged)
MOVARA_KIT_SETTER(setPullZoneDomain, m_pullZoneDomain, const QString &, pullZoneDomainChanged)
#undef MOVARA_KIT_SETTER

bool KitServices::isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool KitServices::openLink(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isOpenableLink(url)) {
        log().warning("Refused to open " + address.toStdString());
        m_refusedLink = address;
        emit linkRefused(address);
        return false;
    }
    if (m_launch)
        m_launch(url.toString(QUrl::FullyEncoded));
    emit linkOpened(url.toString(QUrl::FullyEncoded));
    return true;
}

bool KitServices::openLinkOrExplain(const QString &address, const QString &title, const QString &message)
{
    if (openLink(address))
        return true;
    showError(title, message + QStringLiteral("\n\n") + address);
    return false;
}

void KitServices::showError(const QString &title, const QString &message)
{
    if (m_showError)
        m_showError(title, message);
    emit errorShown(title, message);
}

} // namespace movara
