#include "components/pages/manage-schedule-page/schedule-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/page-urls.h"

namespace movara::manageschedule {

void addSchedulePages(PageCatalog &catalog, std::function<SchedulePageViewModel::Services()> services)
{
    catalog.add({ScheduleRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ScheduleRouteArgs>(&ScheduleRouteArgs::fromPath);
                     auto *model = new SchedulePageViewModel(services(), *args);
                     return PageSpec{schedulePageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

void addPhaseScheduleBuilderPage(
    PageCatalog &catalog,
    std::function<PhaseScheduleBuilderPageViewModel::Services(std::function<void(const SchedulePhase &)> onDone)> services)
{
    catalog.add({PhaseScheduleBuilderRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<PhaseScheduleBuilderRouteArgs>();
                     auto *model = new PhaseScheduleBuilderPageViewModel(*args->phase, args->userId, services(args->onDone));
                     return PageSpec{
                         QUrl(QStringLiteral("qrc:/qt/qml/Movara/ManageSchedulePage/PhaseScheduleBuilderPage.qml")),
                         {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::manageschedule
