#pragma once

#include "auto_router/page-catalog.h"

#include <functional>

namespace movara {

/// The App's page catalog, which the page families fill: a route name that none of them knows shows the
/// stand-in page naming it, and a route that cannot make its page shows the failure page with the reason.
PageCatalog appPageCatalog();

namespace coaching {
struct CoachDashboardServices;
} // namespace coaching

/// The coach workspace's pages in place of their stand-ins: its frame, members, messages and community
/// pages, and for each workspace page that a later part of the App builds, the workspace's stand-in naming it.
void addCoachWorkspacePages(PageCatalog &catalog, std::function<coaching::CoachDashboardServices()> services);

} // namespace movara
