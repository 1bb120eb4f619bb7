#pragma once

#include "backend/dataconnect/relational-store.h"

namespace movara::backend::dataconnect {

// How an operation's data object is made from its stepped statement. Each takes the operation's one result
// field from the catalog.

/// A list of rows under the result key; its text is written row by row.
extern const OperationAnswer listAnswer;
/// One count row, {"_count": n}, in a list under the result key.
Json countAnswer(OperationRun &run);
/// The one row under the result key, or null when none matched.
Json singleRowAnswer(OperationRun &run);
/// The key record of a changed row ({"id": ...}), or null when no row matched.
Json keyOrNullAnswer(OperationRun &run);
/// The number of rows a write returned, as a plain number under the result key.
Json changedCountAnswer(OperationRun &run);
/// The key record of a written row; no row means the caller may not write it.
Json writtenKeyAnswer(OperationRun &run);

} // namespace movara::backend::dataconnect
