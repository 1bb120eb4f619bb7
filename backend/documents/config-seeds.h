#pragma once

#include "backend/json.h"

namespace movara::backend {

class DocumentStore;

/// Writes the configuration documents that the App reads but no client writes ("Configs/workout-categories",
/// "Configs/product-details") when the store does not have them yet; documents already there, maintained
/// by an administrator, are left as they are.
void seedConfigDocuments(DocumentStore &store);

/// The seeded configuration documents by path: content that the App shows as written, in every language.
Json seededConfigDocuments();

} // namespace movara::backend
