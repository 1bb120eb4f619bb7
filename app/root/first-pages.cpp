#include "root/first-pages.h"

#include "components/pages/onboarding/onboarding-pages.h"
#include "components/pages/page-urls.h"
#include "components/pages/tabbar-page/tabbar-pages.h"

#include <QSettings>

namespace movara {

namespace {

const QString kSignedInKey = QStringLiteral("startUp/signedIn");

} // namespace

QUrl homePageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/HomePage/HomePage.qml"));
}

QList<QUrl> firstPages(bool signedIn, bool coachingPlatform)
{
    if (signedIn)
        return {tabbarAutoPageUrl(), homePageUrl()};
    return {onboarding::landingPageUrl(coachingPlatform)};
}

std::optional<bool> lastStartSignedIn()
{
    const QVariant noted = QSettings().value(kSignedInKey);
    if (!noted.isValid())
        return std::nullopt;
    return noted.toBool();
}

void noteStartSignedIn(bool signedIn)
{
    QSettings().setValue(kSignedInKey, signedIn);
}

QList<QUrl> nextPages(bool coach)
{
    QList<QUrl> pages;
    if (coach)
        pages << coachingNavigationPageUrl() << coachClientPageUrl();
    pages << routinePageUrl() << workoutLogPageUrl() << exerciseStatisticsPageUrl() << programPageUrl()
          << schedulePageUrl() << chatThreadPageUrl() << lectureListPageUrl() << workoutPageUrl();
    return pages;
}

} // namespace movara
