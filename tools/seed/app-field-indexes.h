#pragma once

#include <string>
#include <vector>

namespace movara::backend {
class DocumentStore;
}

namespace movara::seed {

/// One field index of the document store: a collection's (or a collection group's) documents by these fields.
struct FieldIndexShape {
    bool group = false;
    std::string collectionId;
    std::vector<std::string> fields;

    bool operator==(const FieldIndexShape &) const = default;
};

/// The field indexes that the App's pages make in a store by their queries. A store in use has them from its
/// first days, when they cost nothing to fill; a seed written in bulk gets them once it is written, so that a
/// walk over it meets the store a real account has. `real_account_benchmark --one-run` names the indexes a
/// walk made beyond these: add them here.
const std::vector<FieldIndexShape> &appFieldIndexes();

/// Makes and fills those the store lacks.
void prepareAppFieldIndexes(backend::DocumentStore &store);

/// The list as text, one index a line: a seed's manifest keeps it, so that a seed written before the list
/// changed can be told from one written after.
std::string appFieldIndexesKey();

} // namespace movara::seed
