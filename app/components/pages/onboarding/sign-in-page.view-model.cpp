#include "components/pages/onboarding/sign-in-page.view-model.h"

#include "components/pages/onboarding/forgot-password.h"
#include "components/shared/media/named-picture-format.h"
#include "utils/logging.h"

#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace movara::onboarding {

SignInPageViewModel::SignInPageViewModel(OnboardingServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

void SignInPageViewModel::forgotPassword()
{
    openForgotPasswordDialog(m_services.dialogs, m_services.account, m_services.texts);
}

QSize SignInPageViewModel::bannerLoadSize(const QSizeF &room) const
{
    const QUrl source = bannerSource();
    if (source.scheme() != QLatin1String("qrc"))
        return {};
    // Only the file's header is read.
    QFile file(QLatin1Char(':') + source.path());
    QImageReader reader(&file);
    readPictureAs(reader, namedPictureFormat(file, file.fileName()));
    return coverLoadSize(reader.size(), room);
}

QSize SignInPageViewModel::coverLoadSize(const QSize &natural, const QSizeF &room)
{
    if (natural.isEmpty())
        return {};
    if (room.isEmpty())
        return natural;
    const qreal scale = std::max(room.width() / natural.width(), room.height() / natural.height());
    if (scale >= 1)
        return natural;
    return QSize(int(std::ceil(room.width())), int(std::ceil(room.height())));
}

bool SignInPageViewModel::isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QUrl SignInPageViewModel::imageSource(const QString &path)
{
    if (path.startsWith(QLatin1String("assets/")) && !path.contains(QLatin1String("..")))
        return QUrl(QStringLiteral("qrc:/") + path);
    return isWebAddress(path) ? QUrl(path) : QUrl();
}

void SignInPageViewModel::openWebAddress(const QString &address) const
{
    if (!isWebAddress(address)) {
        log().warning("Refused to open a link that is not a web address");
        return;
    }
    if (m_services.openLink)
        m_services.openLink(address);
}

} // namespace movara::onboarding
