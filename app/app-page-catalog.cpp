#include "app-page-catalog.h"

namespace movara {

PageCatalog appPageCatalog()
{
    return PageCatalog(
        [](const RouteData &data) {
            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/StandInPage.qml")),
                            {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)}}, true};
        },
        [](const RouteData &data, const std::string &failure) {
            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/RouteFailurePage.qml")),
                            {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)},
                             {QStringLiteral("failure"), QString::fromStdString(failure)}},
                            false};
        });
}

} // namespace movara
