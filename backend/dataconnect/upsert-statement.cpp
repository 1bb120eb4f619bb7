#include "backend/dataconnect/upsert-statement.h"

#include "backend/dataconnect/sql-parts.h"

namespace movara::backend::dataconnect {

std::string upsertSql(const OperationSpec &operation, const UpsertTarget &target)
{
    const Parameters parameters(operation);
    const std::string table = quotedIdentifier(target.table);
    std::string columns, values, updates;
    const auto add = [&](const std::string &column, const std::string &value, const std::string &update) {
        columns += (columns.empty() ? "" : ", ") + quotedIdentifier(column);
        values += (values.empty() ? "" : ", ") + value;
        if (!update.empty())
            updates += (updates.empty() ? "" : ", ") + quotedIdentifier(column) + " = " + update;
    };
    for (const FieldSpec &variable : operation.variables) {
        if (variable.name == target.creatorColumn || variable.name == target.creatorVariable)
            continue;
        const std::string fresh = "excluded." + quotedIdentifier(variable.name);
        const std::string update = variable.name == "id" ? ""
                                   : variable.required
                                       ? fresh
                                       : "CASE WHEN " + parameters.isSet(variable.name) + " THEN " + fresh + " ELSE "
                                             + table + "." + quotedIdentifier(variable.name) + " END";
        add(variable.name, parameters.variable(variable.name), update);
    }
    if (!target.creatorColumn.empty())
        add(target.creatorColumn, Parameters::callerUid(), "");
    for (const auto &[column, parameter] : target.computedColumns)
        add(column, parameter, "excluded." + quotedIdentifier(column));
    for (const DerivedColumn &derived : target.derivedColumns)
        add(derived.column, derived.onInsert, derived.onUpdate);
    add("createdAt", Parameters::now(), "");
    add("updatedAt", Parameters::now(), "excluded.\"updatedAt\"");
    // The WHERE of the SELECT also keeps SQLite from reading ON CONFLICT as a join constraint.
    return "INSERT INTO " + table + " (" + columns + ") SELECT " + values + " WHERE " + target.insertAllowed
           + " ON CONFLICT(\"id\") DO UPDATE SET " + updates + " WHERE " + target.updateAllowed + " RETURNING \"id\"";
}

} // namespace movara::backend::dataconnect
