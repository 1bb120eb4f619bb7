#pragma once

#include "components/pages/routine-page/routine-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace routinepage {

/// Lets the router show the routine page; `services` is asked once for each page made.
void addRoutinePages(PageCatalog &catalog, std::function<RoutinePageViewModel::Services()> services);

} // namespace routinepage

} // namespace movara
