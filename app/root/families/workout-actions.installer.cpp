// The start-a-workout tiles on the root: over the App's holders, the routine page's start with its checks and
// questions, and the root navigator.
#include "components/shared/workout-actions-grid.component.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "root/services/workout-actions.services.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

namespace movara {

void installWorkoutActions(PageCatalog &, RootContext &root)
{
    WorkoutActionsGridViewModel::installServices(workoutActionsServices(
        root.app(), root.commonDialogs(), [&root] { return root.navigator(); },
        [&root] { return std::shared_ptr<IRoutinePageUi>(root.services().routinePages().makeUi()); }));
    root.atTeardown([] { WorkoutActionsGridViewModel::installServices({}); });
}

} // namespace movara
