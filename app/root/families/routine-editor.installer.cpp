#include "root/my-app.state.h"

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

namespace movara {

void MyAppState::installRoutineEditorPages()
{
    createroutinepage::addCreateRoutinePages(*m_catalog, [this](std::function<void(const Routine &)> onSave) {
        return createRoutinePageServices(
            *m_services.app, *m_commonDialogs, m_snackbars, m_context->services().exerciseEditors().environment(), [this] { return m_router->navigator(); },
            [this] { return m_context->pushUntilLeft(LandingRoute(true)); }, std::move(onSave));
    });
}

} // namespace movara
