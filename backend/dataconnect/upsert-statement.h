#pragma once

#include "backend/dataconnect/operation-catalog.h"

#include <string>
#include <utility>
#include <vector>

namespace movara::backend::dataconnect {

/// A column the executor derives itself: its value on insert, and its new value on update (SQL over the
/// parameters and the stored row, named by the table).
struct DerivedColumn {
    std::string column;
    std::string onInsert;
    std::string onUpdate;
};

/// Where and on what terms an upsert writes.
struct UpsertTarget {
    std::string table;
    /// The column of the row's creator: the caller on insert, never changed on update; a variable of the same
    /// name is not written. Empty when the table keeps no creator.
    std::string creatorColumn;
    /// SQL over the parameters that must hold for a new row to be written.
    std::string insertAllowed;
    /// SQL over the existing row (named by the table) that must hold for it to be changed.
    std::string updateAllowed;
    /// Columns the executor fills itself, each with its parameter.
    std::vector<std::pair<std::string, std::string>> computedColumns;
    /// A variable that names the creator but is no column (the executor checks it against the caller).
    std::string creatorVariable = {};
    std::vector<DerivedColumn> derivedColumns = {};
};

/// One INSERT ... ON CONFLICT DO UPDATE ... RETURNING "id" over every variable of the operation that is a
/// column. An optional variable the request did not send keeps the stored value; one sent as null clears it.
/// No row comes back when the caller may neither insert nor update.
std::string upsertSql(const OperationSpec &operation, const UpsertTarget &target);

} // namespace movara::backend::dataconnect
