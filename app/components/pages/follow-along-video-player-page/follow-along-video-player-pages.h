#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video-player-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace followalong {

/// Adds the follow-along player's page, made with the services of each new page.
void addFollowAlongVideoPlayerPages(PageCatalog &catalog,
                                    std::function<FollowAlongVideoPlayerPageViewModel::Services()> services);

} // namespace followalong
} // namespace movara
