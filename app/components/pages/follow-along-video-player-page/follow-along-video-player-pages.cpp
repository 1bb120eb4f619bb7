#include "components/pages/follow-along-video-player-page/follow-along-video-player-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::followalong {

void addFollowAlongVideoPlayerPages(PageCatalog &catalog,
                                    std::function<FollowAlongVideoPlayerPageViewModel::Services()> services)
{
    catalog.add({FollowAlongVideoPlayerRoute::kName, [services](const RouteData &) {
                     auto *model = new FollowAlongVideoPlayerPageViewModel(services());
                     return PageSpec{QUrl(QStringLiteral(
                                         "qrc:/qt/qml/Movara/FollowAlongVideoPlayerPage/FollowAlongVideoPlayerPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::followalong
