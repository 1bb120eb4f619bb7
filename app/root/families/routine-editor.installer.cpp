#include "root/my-app.state.h"

#include "root/services/app-services.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "components/pages/create-routine-page/create-routine-pages.h"
#include "root/services/routine-editor.services.h"

namespace movara {

void MyAppState::installRoutineEditorPages()
{
    createroutinepage::addCreateRoutinePages(*m_catalog, [this](std::function<void(const Routine &)> onSave) {
        return createRoutinePageServices(
            *m_services.app, *m_commonDialogs, m_snackbars, *exerciseEditors(), [this] { return m_router->navigator(); },
            [this] { return pushUntilLeft(LandingRoute(true)); }, std::move(onSave));
    });
}

QFuture<std::optional<Workout>> MyAppState::openWorkoutEditor(const Workout &workout)
{
    return openEditWorkoutPage(*m_services.app, *m_commonDialogs, m_snackbars, *exerciseEditors(), workout);
}

QFuture<RoutinePtr> MyAppState::openRoutineEditor(const RoutinePtr &routine, bool isDuplicating)
{
    auto saved = std::make_shared<RoutinePtr>();
    PageRouteInfo route = CreateRoutineRoute(routine->id, routine, isDuplicating);
    route.args = makeRouteArgs<CreateRoutineRouteArgs>([&](CreateRoutineRouteArgs &args) {
        args.routineId = routine->id;
        args.routine = routine;
        args.isDuplicating = isDuplicating;
        args.onSave = [saved](const Routine &routine) { *saved = std::make_shared<Routine>(routine); };
    });
    return pushUntilLeft(route).then([saved] { return *saved; });
}

} // namespace movara
