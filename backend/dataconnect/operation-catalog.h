#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace movara::backend::dataconnect {

/// The value kinds of variables and result fields; lists are marked on the field.
enum class ValueKind { string, integer, real, boolean, timestamp, date, any, enumeration, row };

struct Shape;

/// A variable of an operation, or a field of a result or a row. Its name is also its column.
struct FieldSpec {
    std::string name;
    ValueKind kind;
    bool isList;
    bool required;
    /// The nested row of a row field.
    const Shape *shape;
};

/// The fields of one row, read from the columns of the same names in table.
struct Shape {
    std::string table;
    std::vector<FieldSpec> fields;
};

/// One named operation as the App's client declares it.
struct OperationSpec {
    std::string name;
    bool isMutation;
    /// In declared order.
    std::vector<FieldSpec> variables;
    std::vector<FieldSpec> data;
};

/// Every operation, generated from the same definition as the App's client, sorted by name.
const std::vector<OperationSpec> &operationCatalog();
/// The operation of this name; null when there is none.
const OperationSpec *findOperation(std::string_view name);
/// The values of an enumeration kind by its name; empty for an unknown name.
const std::vector<std::string> &enumerationValues(std::string_view name);
/// The CREATE TABLE statements of every table of the definition.
const char *tablesSql();
/// The CREATE TABLE statement of one table; null for a table the definition does not have.
const char *tableSql(std::string_view table);

} // namespace movara::backend::dataconnect
