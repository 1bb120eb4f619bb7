#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"
#include "components/pages/coach-dashboard/content-library-services.h"

#include <QString>

#include <functional>
#include <string>

namespace movara {
class ChatThreadListViewModel;
struct CoachClientRouteArgs;
struct CoachSchedulesListRouteArgs;
class PageCatalog;
} // namespace movara

namespace movara::coaching {

class BulkPresetAiCreationPageViewModel;
class CoachClientPageViewModel;
class CoachHomePageViewModel;
class CoachingNavigationPageViewModel;
class SchedulesTabLazyViewModel;

/// What the workspace's pages are made with; asked for each time a page is made.
struct CoachDashboardServices {
    std::function<CoachingNavigationPageViewModel *()> makeNavigationPage;
    std::function<MembersServices()> members;
    /// The conversations list of the messages page.
    std::function<ChatThreadListViewModel *()> makeThreadList;
    std::function<CoachHomePageViewModel *()> makeHomePage;
    std::function<CoachClientPageViewModel *(const CoachClientRouteArgs &args)> makeClientPage;
    std::function<SchedulesTabLazyViewModel *(const CoachSchedulesListRouteArgs &args)> makeSchedulesList;
    /// What the exercise and routine libraries work with.
    std::function<ContentLibraryServices()> contentLibraries;
    /// The AI bulk preset creation page over the App's task holder.
    std::function<BulkPresetAiCreationPageViewModel *()> makeBulkPresetPage;
};

/// The workspace frame, its dashboard, members page, client page, program library, its messages and community
/// pages and its content libraries.
void addCoachDashboardPages(PageCatalog &catalog, std::function<CoachDashboardServices()> services);

} // namespace movara::coaching
