#pragma once

// One operation of the embedded relational store as a bare SQLite statement: the store's own SQL for it,
// prepared once on a connection of the benchmark's, its variables bound by hand as the store binds them (the
// caller's identity, the time, each variable and whether it was sent, the computed value), so that a figure
// beside it says what the store and everything above it add. The checks the store makes before a write (the
// caller's identity, a refusing query) are left out: they are part of what the store adds.

#include "backend/dataconnect/operation-catalog.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/dataconnect/operation-variables.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/timestamp-text.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace movara::benchmarks {

class BoundOperation {
public:
    BoundOperation(sqlite3 *db, const std::string &operation, const backend::Json &variables,
                   const backend::dataconnect::RelationalCaller &caller)
    {
        using namespace backend::dataconnect;
        const OperationSpec &spec = *findOperation(operation);
        const OperationDefinition &definition = operationDefinitions().at(operation);
        // The variables as the store keeps them, when it changes them first (media named relative to its
        // endpoints, which a replay has none of).
        backend::Json stored = variables;
        if (definition.storedVariables)
            definition.storedVariables(stored, [] { return std::string(); });
        const OperationVariables values(spec, stored);
        // The statement the store runs for these variables: the sent directions of a list written out.
        const std::string built = definition.sql(spec);
        const std::string sql = withSentDirections(built, spec, values).value_or(built);
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        const backend::SqlValue organization
            = caller.organizationId ? backend::SqlValue(*caller.organizationId) : backend::SqlValue();
        bindValue(Parameters::callerUid(), caller.uid);
        bindValue(Parameters::callerOrganization(), organization);
        bindValue(Parameters::now(), timestampText(kReplayedAt));
        bindValue(Parameters::callerCoachedOrganization(), caller.isCoach ? organization : backend::SqlValue());
        bindValue(Parameters::callerIsAdmin(), int64_t(caller.isAdmin));
        const Parameters parameters(spec);
        const auto &like = definition.likeVariables;
        for (const FieldSpec &variable : spec.variables) {
            const auto text = values.text(variable.name);
            const bool isLike = std::find(like.begin(), like.end(), variable.name) != like.end();
            bindValue(parameters.variable(variable.name),
                      isLike && text ? backend::SqlValue(likePattern(*text)) : values.sqlValue(variable.name));
            bindValue(parameters.isSet(variable.name), int64_t(values.isSet(variable.name)));
        }
        if (definition.computed)
            bindValue(parameters.computed(), definition.computed(values));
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
    /// The time a replayed write stamps its rows with: any will do, as long as it is one.
    static constexpr int64_t kReplayedAt = 1'800'000'000'000;

    /// Binds the value at the parameter's number, unless the statement does not use it.
    void bindValue(const std::string &parameter, const backend::SqlValue &value)
    {
        const int at = std::stoi(parameter.substr(1));
        if (at > sqlite3_bind_parameter_count(m_statement))
            return;
        std::visit(
            [&](const auto &v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int64_t>)
                    sqlite3_bind_int64(m_statement, at, v);
                else if constexpr (std::is_same_v<V, double>)
                    sqlite3_bind_double(m_statement, at, v);
                else if constexpr (std::is_same_v<V, std::string>)
                    sqlite3_bind_text(m_statement, at, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(m_statement, at);
            },
            value);
    }

    sqlite3_stmt *m_statement = nullptr;
};

} // namespace movara::benchmarks
