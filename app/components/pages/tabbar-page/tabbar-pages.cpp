#include "components/pages/tabbar-page/tabbar-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

namespace movara {

QUrl tabbarAutoPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml"));
}

void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel)
{
    catalog.add({TabbarAutoRoute::kName, [makeModel](const RouteData &) {
                     return PageSpec{tabbarAutoPageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeModel())}}};
                 }});
}

} // namespace movara
