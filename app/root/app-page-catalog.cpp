#include "root/app-page-catalog.h"

#include "auto_router/route-class-pages.h"
#include "components/pages/coach-dashboard/coach-dashboard-pages.h"

namespace movara {

PageCatalog appPageCatalog()
{
    PageCatalog catalog(
        [](const RouteData &data) {
            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/StandInPage.qml")),
                            {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)}}};
        },
        [](const RouteData &data, const std::string &failure) {
            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/RouteFailurePage.qml")),
                            {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)},
                             {QStringLiteral("failure"), QString::fromStdString(failure)}}};
        });
    // The workout categories are not held anywhere yet: a category page opened by its path says that its
    // category is unknown, and category cards open it with their record.
    addRouteClassPages(catalog, {});
    return catalog;
}

void addCoachWorkspacePages(PageCatalog &catalog, std::function<coaching::CoachDashboardServices()> services)
{
    coaching::addCoachDashboardPages(catalog, std::move(services));
}

} // namespace movara
