#pragma once

#include "components/pages/program-page/program-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace programpage {

/// Lets the router show the program route's page; `services` is asked once for each page made.
void addProgramPages(PageCatalog &catalog, std::function<ProgramPageViewModel::Services()> services);

} // namespace programpage

} // namespace movara
