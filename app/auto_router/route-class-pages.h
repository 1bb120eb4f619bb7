#pragma once

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"

namespace movara {

/// Adds the page descriptor of every route class whose page takes an argument record. Until a family
/// adds its real page, the descriptor makes the record (the route's own, or the default one from the
/// location), so a missing or wrong argument shows the failure page with its reason, and shows the
/// catalog's stand-in with the record's text form as "arguments".
void addRouteClassPages(PageCatalog &catalog, CategoryWorkoutsRouteArgs::CategoryLookup categories);

} // namespace movara
