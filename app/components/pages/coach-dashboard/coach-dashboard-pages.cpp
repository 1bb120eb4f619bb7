#include "components/pages/coach-dashboard/coach-dashboard-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h"
#include "components/pages/coach-dashboard/coach-client-page.view-model.h"
#include "components/pages/coach-dashboard/coach-home-page.view-model.h"
#include "components/pages/coach-dashboard/coach-presets-list-page.h"
#include "components/pages/coach-dashboard/coach-users-page.view-model.h"
#include "components/pages/coach-dashboard/coaching-chat-thread-list-page.view-model.h"
#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/coach-dashboard/schedules-tab-lazy.h"
#include "components/pages/page-urls.h"
#include "i18n/translations.generated.h"

namespace movara::coaching {

namespace {

QUrl dashboardPage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/") + QLatin1String(file));
}

std::shared_ptr<const CoachUsersRouteArgs> defaultUsersArgs(const RouteData &)
{
    return std::make_shared<CoachUsersRouteArgs>();
}

std::shared_ptr<const CoachSchedulesListRouteArgs> defaultSchedulesArgs(const RouteData &)
{
    return std::make_shared<CoachSchedulesListRouteArgs>();
}

PageSpec pageWith(const QUrl &url, const char *property, QObject *model)
{
    return PageSpec{url, {{QString::fromLatin1(property), QVariant::fromValue(model)}}};
}

} // namespace

void addCoachDashboardPages(PageCatalog &catalog, std::function<CoachDashboardServices()> services)
{
    catalog.add({CoachingNavigationRoute::kName, [services](const RouteData &) {
                     return PageSpec{coachingNavigationPageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(services().makeNavigationPage())}}};
                 }});
    catalog.add({CoachUsersRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<CoachUsersRouteArgs>(&defaultUsersArgs);
                     CoachUsersPageViewModel::Options options{.onMemberSelected = args->onMemberSelected,
                                                              .onConfirmSelection = args->onConfirmSelection,
                                                              .initialSelectedIds = args->initialSelectedIds,
                                                              .showActions = args->showActions};
                     auto *model = new CoachUsersPageViewModel(services().members(), std::move(options));
                     return PageSpec{dashboardPage("CoachUsersPage.qml"), {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
    catalog.add({CoachingChatThreadListRoute::kName, [services](const RouteData &) {
                     auto *model = new CoachingChatThreadListPageViewModel(services().makeThreadList());
                     return PageSpec{dashboardPage("CoachingChatThreadListPage.qml"),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
    catalog.add({CoachHomeRoute::kName, [services](const RouteData &) {
                     return pageWith(dashboardPage("CoachHomePage.qml"), "model", services().makeHomePage());
                 }});
    catalog.add({CoachClientRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<CoachClientRouteArgs>(&CoachClientRouteArgs::fromPath);
                     return pageWith(coachClientPageUrl(), "model", services().makeClientPage(*args));
                 }});
    catalog.add({CoachSchedulesListRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<CoachSchedulesListRouteArgs>(&defaultSchedulesArgs);
                     return pageWith(dashboardPage("CoachSchedulesListPage.qml"), "tab", services().makeSchedulesList(*args));
                 }});
    catalog.add({CoachPresetsListRoute::kName, [services](const RouteData &) {
                     auto *model = new CoachPresetsListPageViewModel(services().contentLibraries());
                     return PageSpec{dashboardPage("CoachPresetsListPage.qml"),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
    catalog.add({BulkPresetAiCreationRoute::kName, [services](const RouteData &) {
                     const auto make = services().makeBulkPresetPage;
                     return pageWith(dashboardPage("BulkPresetAiCreationPage.qml"), "model", make ? make() : nullptr);
                 }});
    // The workspace's entry always shows the whole library; what its route arguments carry is not passed on.
    catalog.add({RoutinesListLazyRoute::kName, [services](const RouteData &) {
                     auto *model = new RoutinesListLazyPageViewModel(services().contentLibraries(),
                                                                     {.showAppBar = true, .allowMultiSelection = true});
                     return PageSpec{dashboardPage("RoutinesListLazyPage.qml"),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::coaching
