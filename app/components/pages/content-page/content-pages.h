#pragma once

#include "components/pages/content-page/content-list-page.view-model.h"
#include "components/pages/content-page/products-list-page.view-model.h"
#include "components/pages/content-page/routine-list-dataconnect.view-model.h"
#include "components/shared/cards/workout-generator-cta.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace contentpage {

/// What the Search tab's pages need of the process: the routine and the program catalogue with their
/// editors, and the back end that training content lives in.
struct ContentPagesServices {
    ContentListPageServices routines;
    ContentListPageServices programs;
    /// The paged server list's services while training content lives in the relational database; none
    /// with the document database, whose lists filter the cached catalogue.
    std::function<std::optional<RoutineListDataConnectServices>()> paged;
    ProductsListPageViewModel::Services products;
    /// What the routine list's workout generator card reads and opens.
    WorkoutGeneratorCtaViewModel::Services workoutGenerator;
};

/// Adds the pages of the content route and of its routine and program lists to the catalog. The services
/// are asked for when a page is made, since the catalog is made before the holders they read.
void addContentPages(PageCatalog &catalog, std::function<ContentPagesServices()> services);

} // namespace contentpage
} // namespace movara
