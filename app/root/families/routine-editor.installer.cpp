
#include "root/services/app-services.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "components/pages/create-routine-page/create-routine-pages.h"
#include "root/services/routine-editor.services.h"
#include "root/root-context.h"
#include "root/services/exercise-editors.service.h"
#include "root/services/root-services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

void installRoutineEditorPages(PageCatalog &catalog, RootContext &root)
{
    createroutinepage::addCreateRoutinePages(catalog, [&root](std::function<void(const Routine &)> onSave) {
        return createRoutinePageServices(
            root.app(), root.commonDialogs(), root.snackbars(), root.services().exerciseEditors().environment(),
            [&root] { return root.navigator(); },
            [&root] { return root.pushUntilLeft(LandingRoute(true)); }, std::move(onSave));
    });
}

} // namespace movara
