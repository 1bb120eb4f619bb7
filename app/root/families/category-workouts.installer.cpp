// The category route's page on the root, over the routine cache and the held workout categories.
#include "root/root-context.h"
#include "root/services/content-pages.services.h"

namespace movara {

void installCategoryWorkoutsPages(PageCatalog &catalog, RootContext &)
{
    addCategoryWorkoutsPage(catalog);
}

} // namespace movara
