#pragma once

#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::backend {

/// One condition on a field: "==", "!=", "<", "<=", ">", ">=", "in", "not-in", "array-contains" or
/// "array-contains-any".
struct FieldFilter {
    std::string field;
    std::string op;
    Json value;
};

struct QueryOrder {
    std::string field;
    bool descending = false;
};

/// Where a page starts or ends: values of the ordering fields, or a document whose values are taken.
struct QueryCursor {
    std::vector<Json> values;
    std::optional<std::string> documentPath;
    /// startAt and endAt include the cursor position; startAfter and endBefore do not.
    bool inclusive = false;
};

/// A query over one collection, or over every collection with one id (a collection-group query).
/// Results come in the order of the ordering fields, then of the document path.
struct DocumentQuery {
    std::string collection;
    bool collectionGroup = false;
    std::vector<FieldFilter> filters;
    std::vector<QueryOrder> orderBy;
    std::optional<int64_t> limit;
    bool limitToLast = false;
    std::optional<QueryCursor> start;
    std::optional<QueryCursor> end;

    /// The wire form: {"collection", "collectionGroup", "where": [{"field","op","value"}],
    /// "orderBy": [{"field","descending"}], "limit", "limitToLast", "startAt" | "startAfter" | "endAt" |
    /// "endBefore": {"values": [...]} or {"document": path}}. Throws BackendError("invalid-argument").
    static DocumentQuery fromJson(const Json &json);
};

/// A statement's text and the values bound to it, in order.
struct SqlFragment {
    std::string sql;
    std::vector<SqlValue> params;

    SqlFragment &append(std::string_view text)
    {
        sql += text;
        return *this;
    }
    SqlFragment &bind(SqlValue value)
    {
        sql += '?';
        params.push_back(std::move(value));
        return *this;
    }
    SqlFragment &append(const SqlFragment &other)
    {
        sql += other.sql;
        params.insert(params.end(), other.params.begin(), other.params.end());
        return *this;
    }
};

/// Builds the SQL of a query over the documents table (alias d). Field paths and values only ever become
/// bound parameters; the statement text is made of fixed pieces alone.
class QuerySqlBuilder {
public:
    /// Ordering values of the cursor document, read by the caller when the cursor names one.
    using CursorDocumentReader = std::function<std::optional<Json>(const std::string &path)>;

    QuerySqlBuilder(const DocumentQuery &query, CursorDocumentReader readCursorDocument);

    /// The WHERE conditions (filters, existence of ordering fields, cursors), without the access rules.
    const SqlFragment &conditions() const { return m_conditions; }
    /// ORDER BY ... LIMIT ...; reversed for limitToLast, whose rows the caller turns round again.
    SqlFragment ordering() const;
    const std::vector<QueryOrder> &effectiveOrder() const { return m_order; }

    /// The JSON path of a dotted field path, as SQLite's JSON functions take it.
    static std::string jsonPath(const std::string &field);

private:
    void addFilter(const FieldFilter &filter);
    void addCursor(const QueryCursor &cursor, bool isStart);

    const DocumentQuery &m_query;
    CursorDocumentReader m_readCursorDocument;
    std::vector<QueryOrder> m_order;
    SqlFragment m_conditions;
};

} // namespace movara::backend
