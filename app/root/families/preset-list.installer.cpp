// The exercise library's pages on the root: the relational database's preset pages and searches and the preset
// cache's changes, on the root navigator.
#include "components/pages/preset-list-page/preset-list-pages.h"
#include "root/root-context.h"
#include "root/services/content-pages.services.h"
#include "auto_router/stack-router.h"

namespace movara {

void installPresetListPages(PageCatalog &catalog, RootContext &root)
{
    presetlistpage::addPresetListPages(catalog, [&root] {
        return presetListServices(root.app(), [&root] { return root.navigator(); });
    });
}

} // namespace movara
