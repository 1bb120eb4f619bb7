#pragma once

#include "components/pages/edit-program-page/edit-program-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace editprogrampage {

/// Lets the router show the program editor; `services` is asked once for each page made, and `attach` is
/// told of each page model so that it can follow the caches.
void addEditProgramPages(PageCatalog &catalog, std::function<EditProgramPageViewModel::Services()> services,
                         std::function<void(EditProgramPageViewModel &page)> attach = {});

} // namespace editprogrampage

} // namespace movara
