#include "components/pages/tabbar-page/tabbar-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

namespace movara {

void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel)
{
    catalog.add({TabbarAutoRoute::kName, [makeModel](const RouteData &) {
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeModel())}},
                                     true};
                 }});
    // The statistics page is still to come; its tab keeps the way to the others.
    const auto placeholder = [](std::string routeName, QString pageName) {
        return PageInfo{std::move(routeName), [pageName](const RouteData &data) {
                            QString title;
                            for (const auto &tab : getTabs()) {
                                if (tab.route.routeName == data.route.routeName)
                                    title = tab.label;
                            }
                            const QVariantMap properties{{QStringLiteral("title"), title}, {QStringLiteral("pageName"), pageName}};
                            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabPlaceholderPage.qml")),
                                            properties};
                        }};
    };
    catalog.add(placeholder(StatisticsRoute::kName, QStringLiteral("StatisticsPage")));
}

} // namespace movara
