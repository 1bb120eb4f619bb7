#include "components/pages/tabbar-page/tabbar-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

namespace movara {

void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel)
{
    catalog.add({TabbarAutoRoute::kName, [makeModel](const RouteData &) {
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeModel())}}};
                 }});
}

} // namespace movara
