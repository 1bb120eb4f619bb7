// The Search tab's pages on the root: the routine and program catalogues, the signed-in user and the editors,
// opened on the root navigator.
#include "root/root-context.h"
#include "root/services/content-pages.services.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

namespace movara {

void installContentPages(PageCatalog &catalog, RootContext &root)
{
    contentpage::addContentPages(catalog, [&root] {
        return contentPagesServices(root.app(), root.commonDialogs(), [&root] { return root.navigator(); });
    });
}

} // namespace movara
