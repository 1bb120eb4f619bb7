#include "auto_router/route-class-pages.h"

#include "auto_router/coach-routes.h"

namespace movara {

namespace {

template <typename Route>
void addStandInPage(PageCatalog &catalog,
                    std::function<std::shared_ptr<const typename Route::ArgsType>(const RouteData &)> makeDefault)
{
    using Args = typename Route::ArgsType;
    catalog.add(PageInfo{Route::kName, [standIn = catalog.standIn(), makeDefault](const RouteData &data) {
                             const std::shared_ptr<const Args> args = data.argsAs<Args>(makeDefault);
                             PageSpec spec = standIn(data);
                             spec.properties.insert(QStringLiteral("arguments"), QString::fromStdString(args->toString()));
                             return spec;
                         }});
}

template <typename... Routes> void addStandInPages(PageCatalog &catalog)
{
    (addStandInPage<Routes>(catalog, &Routes::ArgsType::fromPath), ...);
}

} // namespace

void addRouteClassPages(PageCatalog &catalog, CategoryWorkoutsRouteArgs::CategoryLookup categories)
{
    // Every route of these classes opens something from the start: the stand-in page naming the route. The
    // modules that build a route's page register it after this, and their page replaces the stand-in.
    addStandInPages<RoutinesListLazyRoute, CoachSchedulesListRoute, CoachClientRoute,
                    LandingContentEditRoute, LandingBannerEditRoute, LandingGalleryEditRoute>(catalog);
    addStandInPages<WorkoutRoute, ScheduleRoute,
                    RoutineRoute, ProgramListRoute,
                    RoutineListRoute, ContentRoute, SignUpRoute,
                    LoginRoute, LandingRoute>(catalog);
    addStandInPage<CategoryWorkoutsRoute>(catalog, [categories = std::move(categories)](const RouteData &data) {
        return CategoryWorkoutsRouteArgs::fromPath(data, categories);
    });
}

} // namespace movara
