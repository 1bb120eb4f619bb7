#include "components/pages/content-page/content-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/content-page/content-page.view-model.h"
#include "components/pages/content-page/program-list-page.view-model.h"
#include "components/pages/content-page/routine-list-page.view-model.h"

namespace movara::contentpage {

namespace {

PageSpec contentPageSpec(const char *file, QObject *model)
{
    return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ContentPage/") + QLatin1String(file)),
                    {{QStringLiteral("model"), QVariant::fromValue(model)}}};
}

/// The routine list of the route's arguments, in picker mode when they carry a callback.
RoutineListPageViewModel *routineList(const RoutineListRouteArgs &args, ContentPagesServices made, bool allowFilter,
                                      bool showCtas)
{
    RoutineListPageOptions options;
    if (args.initialFilter)
        options.initialFilter = *args.initialFilter;
    options.isHomePageAppBar = args.isHomePageAppBar;
    options.onSelected = args.onSelected;
    options.allowFilter = allowFilter;
    options.showCtas = showCtas;
    options.routineItemWrapper = args.routineItemWrapper;
    options.startWithCategories = args.startWithCategories;
    options.workoutGenerator = made.workoutGenerator;
    return new RoutineListPageViewModel(std::move(made.routines), made.paged ? made.paged() : std::nullopt, std::move(options));
}

} // namespace

void addContentPages(PageCatalog &catalog, std::function<ContentPagesServices()> services)
{
    catalog.add({ContentRoute::kName, [](const RouteData &) {
                     return contentPageSpec("ContentPage.qml", new ContentPageViewModel());
                 }});
    catalog.add({RoutineListRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<RoutineListRouteArgs>(&RoutineListRouteArgs::fromPath);
                     // The route always offers the filter and the calls to action.
                     return contentPageSpec("RoutineListPage.qml", routineList(*args, services(), true, true));
                 }});
    catalog.add({RoutinePickerRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<RoutineListRouteArgs>(&RoutineListRouteArgs::fromPath);
                     PageSpec spec = contentPageSpec("RoutinePickerPage.qml",
                                                     routineList(*args, services(), args->allowFilter, args->showCtas));
                     spec.properties.insert(QStringLiteral("pickerTitle"), QString::fromStdString(args->appBarTitle.value_or("")));
                     return spec;
                 }});
    catalog.add({ProgramListRoute::kName, [services](const RouteData &data) {
                     // Only the key of the route's arguments counts; reading them still checks their class.
                     (void)data.argsAs<ProgramListRouteArgs>(&ProgramListRouteArgs::fromPath);
                     return contentPageSpec("ProgramListPage.qml", new ProgramListPageViewModel(services().programs));
                 }});
    catalog.add({ProductsListRoute::kName, [services](const RouteData &) {
                     return contentPageSpec("ProductsListPage.qml", new ProductsListPageViewModel(services().products));
                 }});
}

} // namespace movara::contentpage
