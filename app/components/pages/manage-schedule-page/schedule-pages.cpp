#include "components/pages/manage-schedule-page/schedule-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::manageschedule {

void addSchedulePages(PageCatalog &catalog, std::function<SchedulePageViewModel::Services()> services)
{
    catalog.add({ScheduleRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ScheduleRouteArgs>(&ScheduleRouteArgs::fromPath);
                     auto *model = new SchedulePageViewModel(services(), *args);
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ManageSchedulePage/SchedulePage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::manageschedule
