#include "root/app-page-catalog.h"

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
    // Every route of the App has its page from its family's installer; the stand-in is left only for a route
    // name that no family knows.
    return catalog;
}

void addCoachWorkspacePages(PageCatalog &catalog, std::function<coaching::CoachDashboardServices()> services)
{
    coaching::addCoachDashboardPages(catalog, std::move(services));
}

} // namespace movara
