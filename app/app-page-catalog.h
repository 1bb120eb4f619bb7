#pragma once

#include "auto_router/page-catalog.h"

namespace movara {

/// The App's page catalog: every route whose page is not built yet shows the stand-in page naming it, and
/// a route that cannot make its page shows the failure page with the reason.
PageCatalog appPageCatalog();

} // namespace movara
