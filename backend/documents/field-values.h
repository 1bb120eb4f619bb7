#pragma once

#include "backend/json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <optional>

namespace movara::backend {

/// How writes turn their data and field operations into the stored document.
///
/// A field operation travels as a map holding the reserved key "__fieldValue" ("serverTimestamp", "delete",
/// "arrayUnion" and "arrayRemove" with "elements", "increment" with "operand", "arrayMergeWhere" with "match"
/// and "fields": the fields written into the list's maps that hold every key and value of match). Stored data never holds
/// reserved "__" keys, so an operation can never be mistaken for a value. The server timestamp is the commit
/// time in epoch milliseconds, the instant form the records read.
namespace fieldValues {

inline constexpr const char *kOperationKey = "__fieldValue";

/// Refuses data that a document cannot hold: empty or reserved keys, NaN or infinite numbers, field
/// operations inside lists, and deletes where the write form has none. Throws BackendError.
void check(const Json &data, bool allowDelete);

/// A replace (merge false) or merge (merge true) set onto the existing document, if there is one.
Json applySet(const Json *existing, const Json &data, bool merge, int64_t nowMs);

/// An update: each key is a dotted field path into nested maps; a map value replaces the field whole.
Json applyUpdate(const Json &existing, const Json &fields, int64_t nowMs);

/// Splits a dotted field path; throws BackendError for an empty segment, a segment that is not UTF-8 or a
/// path that is too long.
std::vector<std::string> splitFieldPath(const std::string &fieldPath);

/// The JSON text of a value: write data, or a value a query compares with. A text or a field name in it that
/// is not UTF-8 (a lone surrogate among them) fails with BackendError "invalid-argument" naming its field;
/// where is the field that holds the value ("" for a whole document). The value must already be known to
/// nest no deeper than the limit.
std::string checkedText(const Json &value, const std::string &where);

} // namespace fieldValues

} // namespace movara::backend
