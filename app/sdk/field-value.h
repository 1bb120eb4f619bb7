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
/// Writes the fields into every map of the list that holds each key of match with its value, in the one
/// commit: no read first, so a change of another element made meanwhile is kept.
Json arrayMergeWhere(const Json &match, const Json &fields);

} // namespace FieldValue

} // namespace movara
