#pragma once

#include <utility>
#include <vector>

namespace movara::backend {

class DocumentStore;

/// Writes the configuration documents that the App reads but no client writes ("Configs/workout-categories",
/// "Configs/product-details") when the store does not have them yet; documents already there, maintained
/// by an administrator, are left as they are.
void seedConfigDocuments(DocumentStore &store);

/// The seeded configuration documents: each path with its JSON text.
std::vector<std::pair<const char *, const char *>> seededConfigDocuments();

} // namespace movara::backend
