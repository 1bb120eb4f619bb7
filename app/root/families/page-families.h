#pragma once

namespace movara {

class PageCatalog;
class RootContext;

/// Lets each page family register its routes in the catalogue and reach into the App with what the root
/// context hands it, in the order the families build on one another.
void installPageFamilies(PageCatalog &catalog, RootContext &root);

} // namespace movara
