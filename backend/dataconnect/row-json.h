#pragma once

#include "backend/dataconnect/operation-catalog.h"
#include "backend/json.h"
#include "backend/sqlite-database.h"

namespace movara::backend::dataconnect {

/// One result row as its JSON object, from the columns selected by selectColumns in shape order. A null
/// column leaves its key out; flags, JSON values, lists and nested rows come back in their JSON kinds.
Json rowToJson(const SqliteStatement &row, const Shape &shape);

} // namespace movara::backend::dataconnect
