#include "components/pages/tabbar-page/tabbar-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

namespace movara {

void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel,
                    std::function<QObject *()> makeAccountMenu)
{
    catalog.add({TabbarAutoRoute::kName, [makeModel](const RouteData &) {
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeModel())}},
                                     true};
                 }});
    // The statistics and profile pages are still to come; their tabs keep the way to the others.
    const auto placeholder = [](std::string routeName, QString pageName, std::function<QObject *()> makeMenu = {}) {
        return PageInfo{std::move(routeName), [pageName, makeMenu](const RouteData &data) {
                            QString title;
                            for (const auto &tab : getTabs()) {
                                if (tab.route.routeName == data.route.routeName)
                                    title = tab.label;
                            }
                            QVariantMap properties{{QStringLiteral("title"), title}, {QStringLiteral("pageName"), pageName}};
                            if (makeMenu)
                                properties.insert(QStringLiteral("accountMenu"), QVariant::fromValue(makeMenu()));
                            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabPlaceholderPage.qml")),
                                            properties};
                        }};
    };
    catalog.add(placeholder(StatisticsRoute::kName, QStringLiteral("StatisticsPage")));
    catalog.add(placeholder(ProfileRoute::kName, QStringLiteral("ProfilePage"), std::move(makeAccountMenu)));
}

} // namespace movara
