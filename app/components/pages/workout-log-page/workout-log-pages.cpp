#include "components/pages/workout-log-page/workout-log-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/page-urls.h"

namespace movara::workoutlog {

void addWorkoutLogPages(PageCatalog &catalog, std::function<WorkoutLogViewModel::Services()> services)
{
    catalog.add({WorkoutLogRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<WorkoutLogRouteArgs>(&WorkoutLogRouteArgs::fromPath);
                     WorkoutLogInputs inputs{.workoutThread = args->workoutThread,
                                             .workoutThreadId = args->workoutThreadId,
                                             .onRemoveDay = args->onRemoveDay,
                                             .onMarkCompleted = args->onMarkCompleted,
                                             .isCompleted = args->isCompleted,
                                             .showAppBar = args->showAppBar,
                                             .isAfterWorkout = args->isAfterWorkout};
                     auto *model = new WorkoutLogViewModel(services(), std::move(inputs));
                     return PageSpec{workoutLogPageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::workoutlog
