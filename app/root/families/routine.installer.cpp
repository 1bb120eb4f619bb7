// The routine pages on the root, each made with its own dialogs and the root navigator.
#include "components/pages/routine-page/routine-pages.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"

namespace movara {

void installRoutinePages(PageCatalog &catalog, RootContext &root)
{
    routinepage::addRoutinePages(catalog, [&root] { return root.services().routinePages().pageServices(); });
}

} // namespace movara
