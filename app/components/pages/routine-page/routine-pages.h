#pragma once

#include "auto_router/page-info.h"
#include "components/pages/routine-page/routine-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/routine-swap-link.h"
#include "components/pages/routine-page/swap-exercise/swap-route-hint-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace routinepage {

/// Lets the router show the routine page; `services` is asked once for each page made.
void addRoutinePages(PageCatalog &catalog, std::function<RoutinePageViewModel::Services()> services);

/// The page of a swap's route opened by its location. With a link (`RoutineSwapLink`) the routine's page, over
/// which the linked exercise's swap opens once the routine is loaded (or a message says that the exercise is
/// not swapped that way); without one, the page that says where that swap starts.
PageSpec swapRoutePage(const RouteData &data, RoutineSwapKind kind,
                       const std::function<RoutinePageViewModel::Services()> &services,
                       SwapRouteHintPageViewModel::Actions hintActions);

} // namespace routinepage

} // namespace movara
