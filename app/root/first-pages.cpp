#include "root/first-pages.h"

#include "components/pages/onboarding/onboarding-pages.h"
#include "components/pages/page-urls.h"
#include "components/pages/tabbar-page/tabbar-pages.h"

namespace movara {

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
