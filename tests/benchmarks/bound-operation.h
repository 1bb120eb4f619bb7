#pragma once

// One operation of the embedded relational store as a bare SQLite statement: the store's own SQL for it,
// prepared once on a connection of the benchmark's, its variables bound by hand as the store binds them, so
// that a figure beside it says what the store and everything above it add.

#include "backend/dataconnect/operation-catalog.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/dataconnect/sql-parts.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace movara::benchmarks {

class BoundOperation {
public:
    BoundOperation(sqlite3 *db, const std::string &operation, const backend::Json &variables,
                   const backend::dataconnect::RelationalCaller &caller)
    {
        using backend::dataconnect::Parameters;
        const backend::dataconnect::OperationSpec &spec = *backend::dataconnect::findOperation(operation);
        const std::string sql = backend::dataconnect::operationDefinitions().at(operation).sql(spec);
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        const Parameters parameters(spec);
        bindText(Parameters::callerUid(), caller.uid);
        bindText(Parameters::callerOrganization(), *caller.organizationId);
        if (caller.isCoach)
            bindText(Parameters::callerCoachedOrganization(), *caller.organizationId);
        sqlite3_bind_int64(m_statement, index(Parameters::callerIsAdmin()), 0);
        for (const auto &[name, value] : variables.items()) {
            const int at = index(parameters.variable(name));
            if (value.is_boolean())
                sqlite3_bind_int64(m_statement, at, value.get<bool>() ? 1 : 0);
            else if (value.is_number_integer())
                sqlite3_bind_int64(m_statement, at, value.get<int64_t>());
            else if (value.is_array())
                bindText(parameters.variable(name), value.dump());
            else if (name == "searchQuery" || name == "searchKeyQuery")
                bindText(parameters.variable(name), backend::dataconnect::likePattern(value.get<std::string>()));
            else
                bindText(parameters.variable(name), value.get<std::string>());
            sqlite3_bind_int64(m_statement, index(parameters.isSet(name)), 1);
        }
    }
    ~BoundOperation() { sqlite3_finalize(m_statement); }
    BoundOperation(const BoundOperation &) = delete;
    BoundOperation &operator=(const BoundOperation &) = delete;

    /// Steps through every row, reading each column as text; answers the number of rows.
    int run()
    {
        int rows = 0;
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(m_statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(m_statement, column));
            ++rows;
        }
        sqlite3_reset(m_statement);
        return rows;
    }

private:
    static int index(const std::string &parameter) { return std::stoi(parameter.substr(1)); }
    void bindText(const std::string &parameter, const std::string &value)
    {
        sqlite3_bind_text(m_statement, index(parameter), value.c_str(), -1, SQLITE_TRANSIENT);
    }

    sqlite3_stmt *m_statement = nullptr;
};

} // namespace movara::benchmarks
