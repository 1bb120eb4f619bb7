#pragma once

#include "models/json.h"

namespace movara {

/// Field operations that the store applies when it commits a write: put one where a value would go.
namespace FieldValue {

/// The commit time, in epoch milliseconds.
Json serverTimestamp();
/// Removes the field (in an update or a merge).
Json deleteField();
/// Appends the elements that the list does not hold yet.
Json arrayUnion(const Json &elements);
/// Removes every occurrence of the elements.
Json arrayRemove(const Json &elements);
Json increment(const Json &by);

} // namespace FieldValue

} // namespace movara
