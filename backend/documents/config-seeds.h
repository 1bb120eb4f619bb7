#pragma once

namespace movara::backend {

class DocumentStore;

/// Writes the configuration documents that the App reads but no client writes ("Configs/workout-categories",
/// "Configs/product-details") when the store does not have them yet; documents already there, maintained
/// by an administrator, are left as they are.
void seedConfigDocuments(DocumentStore &store);

} // namespace movara::backend
