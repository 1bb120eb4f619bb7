#include "components/pages/program-page/program-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/page-urls.h"

namespace movara::programpage {

void addProgramPages(PageCatalog &catalog, std::function<ProgramPageViewModel::Services()> services)
{
    catalog.add({ProgramRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ProgramRouteArgs>(&ProgramRouteArgs::fromPath);
                     auto *model = new ProgramPageViewModel(services(), *args);
                     return PageSpec{programPageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::programpage
