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
///
/// Over a field index (alias i, see FieldIndexes) the fields the index keeps are read from its rank and value
/// columns instead of the stored JSON, with the same comparisons, so that both forms give the same answer.
class QuerySqlBuilder {
public:
    /// Ordering values of the cursor document, read by the caller when the cursor names one.
    using CursorDocumentReader = std::function<std::optional<Json>(const std::string &path)>;

    /// indexFields: the key fields of the field index the query runs over, in column order; none for a scan.
    QuerySqlBuilder(const DocumentQuery &query, CursorDocumentReader readCursorDocument,
                    const std::vector<std::string> *indexFields = nullptr);

    /// The WHERE conditions (filters, existence of ordering fields, cursors), without the access rules.
    const SqlFragment &conditions() const { return m_conditions; }
    /// ORDER BY ... LIMIT ...; reversed for limitToLast, whose rows the caller turns round again.
    SqlFragment ordering() const;
    /// The rank and value of each ordering field, then the path: the key that places a row in the result.
    SqlFragment orderKey() const;
    const std::vector<QueryOrder> &effectiveOrder() const { return m_order; }
    /// Whether the conditions read the stored document, not only the field index.
    bool readsDocument() const { return m_readsDocument; }

    /// The ordering fields: those given, else the field of the first inequality filter.
    static std::vector<QueryOrder> effectiveOrder(const DocumentQuery &query);
    /// The top-level fields whose values decide which documents the query returns and in what order.
    static std::vector<std::string> topLevelFieldsOf(const DocumentQuery &query);
    /// The fields a field index needs to answer the query from its own order: those of the equality filters,
    /// then the ordering fields.
    static std::vector<std::string> indexFieldsOf(const DocumentQuery &query);

    /// The JSON path of a dotted field path, as SQLite's JSON functions take it.
    static std::string jsonPath(const std::string &field);
    /// A field's kind rank (null 0, flags 1, numbers 2, texts 3, lists 4, maps 5; NULL when the field is
    /// missing) and its value as SQL, read from the stored document (alias d). Values of different kinds order
    /// by rank first.
    static SqlFragment storedRank(const std::string &field);
    static SqlFragment storedValue(const std::string &field);

private:
    struct OrderKey;
    void addFilter(const FieldFilter &filter);
    void addCursor(const QueryCursor &cursor, bool isStart);
    void addCursorRange(const OrderKey &key, const Json &value, bool isStart);
    /// A field's kind rank and value: index columns where the index keeps the field, else read from the JSON.
    SqlFragment rankOf(const std::string &field) const;
    SqlFragment valueOf(const std::string &field) const;
    SqlFragment fieldEquals(const std::string &field, const Json &value) const;
    SqlFragment keyEquals(const OrderKey &key, const Json &value) const;
    SqlFragment keyBeyond(const OrderKey &key, const Json &value, bool after) const;
    std::string pathColumn() const { return m_indexFields ? "i.path" : "d.path"; }
    /// The column number of a field in the index, or none when the index does not keep it.
    std::optional<size_t> indexColumn(const std::string &field) const;

    const DocumentQuery &m_query;
    CursorDocumentReader m_readCursorDocument;
    const std::vector<std::string> *m_indexFields;
    std::vector<QueryOrder> m_order;
    SqlFragment m_conditions;
    mutable bool m_readsDocument = false;
};

} // namespace movara::backend
