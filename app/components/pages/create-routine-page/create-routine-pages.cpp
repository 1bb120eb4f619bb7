#include "components/pages/create-routine-page/create-routine-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::createroutinepage {

QUrl createRoutinePageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/CreateRoutinePage/CreateRoutinePage.qml"));
}

QUrl editWorkoutPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/CreateRoutinePage/EditWorkoutPage.qml"));
}

void addCreateRoutinePages(PageCatalog &catalog,
                           std::function<CreateRoutinePageServices(std::function<void(const Routine &)> onSave)> services)
{
    catalog.add({CreateRoutineRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<CreateRoutineRouteArgs>(&CreateRoutineRouteArgs::fromPath);
                     EditRoutineState::Options options;
                     options.routineId = args->routineId;
                     options.routine = args->routine;
                     options.isDuplicating = args->isDuplicating;
                     options.shouldSaveRoutine = args->shouldSaveRoutine;
                     auto *model = new CreateRoutinePageViewModel(services(args->onSave), std::move(options));
                     return PageSpec{createRoutinePageUrl(), {{QStringLiteral("model"), QVariant::fromValue(model)}}};
                 }});
}

} // namespace movara::createroutinepage
