#include "routine-editors.service.h"

#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "root/root-context.h"
#include "root/services/exercise-editors.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-editor.services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

RoutineEditors::RoutineEditors(RootContext &root) : m_root(root) {}

QFuture<std::optional<Workout>> RoutineEditors::openWorkoutEditor(const Workout &workout)
{
    return openEditWorkoutPage(m_root.app(), m_root.commonDialogs(), m_root.snackbars(),
                               m_root.services().exerciseEditors().environment(), workout);
}

QFuture<RoutinePtr> RoutineEditors::openRoutineEditor(const RoutinePtr &routine, bool isDuplicating)
{
    auto saved = std::make_shared<RoutinePtr>();
    PageRouteInfo route = CreateRoutineRoute(routine->id, routine, isDuplicating);
    route.args = makeRouteArgs<CreateRoutineRouteArgs>([&](CreateRoutineRouteArgs &args) {
        args.routineId = routine->id;
        args.routine = routine;
        args.isDuplicating = isDuplicating;
        args.onSave = [saved](const Routine &routine) { *saved = std::make_shared<Routine>(routine); };
    });
    return m_root.pushUntilLeft(route).then([saved] { return *saved; });
}

} // namespace movara
