#include "backend/documents/document-query.h"

#include "backend/backend-error.h"
#include "backend/documents/document-limits.h"
#include "backend/documents/field-values.h"

#include <algorithm>
#include <tuple>

namespace movara::backend {

namespace {

[[noreturn]] void refuse(const std::string &message)
{
    throw BackendError("invalid-argument", message);
}

// Values of different kinds order by kind first: null, flags, numbers, texts, lists, maps. The rank of a
// JSON type name as SQL, for a field's type or a list element's.
std::string rankCase(const std::string &type)
{
    return "(CASE " + type + " WHEN 'null' THEN 0 WHEN 'false' THEN 1 WHEN 'true' THEN 1 WHEN 'integer' THEN 2 "
                             "WHEN 'real' THEN 2 WHEN 'text' THEN 3 WHEN 'array' THEN 4 WHEN 'object' THEN 5 END)";
}
const std::string kRankCase = rankCase("json_type(d.data, ?)");
const std::string kElementRankCase = rankCase("e.type");

int64_t kindRank(const Json &value)
{
    if (value.is_null())
        return 0;
    if (value.is_boolean())
        return 1;
    if (value.is_number())
        return 2;
    if (value.is_string())
        return 3;
    if (value.is_array())
        return 4;
    return 5;
}

SqlValue sqlValueOf(const Json &value)
{
    if (value.is_null())
        return std::monostate{};
    if (value.is_boolean())
        return int64_t(value.get<bool>() ? 1 : 0);
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

const Json *fieldOf(const Json &data, const std::string &field)
{
    const Json *current = &data;
    for (const auto &segment : fieldValues::splitFieldPath(field)) {
        if (!current->is_object())
            return nullptr;
        const auto it = current->find(segment);
        if (it == current->end())
            return nullptr;
        current = &*it;
    }
    return current;
}

bool isInequality(const std::string &op)
{
    return op == "<" || op == "<=" || op == ">" || op == ">=" || op == "!=" || op == "not-in";
}

/// An optional flag of the wire form: absent or null is false.
bool flagOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        refuse(std::string(key) + " must be true or false");
    return it->get<bool>();
}

QueryCursor cursorFromJson(const Json &json, bool inclusive)
{
    if (!json.is_object())
        refuse("a cursor must be a map");
    QueryCursor cursor;
    cursor.inclusive = inclusive;
    if (const auto it = json.find("document"); it != json.end() && it->is_string())
        cursor.documentPath = it->get<std::string>();
    else if (const auto values = json.find("values"); values != json.end() && values->is_array())
        cursor.values.assign(values->begin(), values->end());
    else
        refuse("a cursor needs values or a document");
    return cursor;
}

} // namespace

std::string QuerySqlBuilder::jsonPath(const std::string &field)
{
    std::string path = "$";
    for (const auto &segment : fieldValues::splitFieldPath(field)) {
        for (const char c : segment)
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                refuse("field name not allowed in a query: " + segment);
        path += ".\"" + segment + "\"";
    }
    return path;
}

DocumentQuery DocumentQuery::fromJson(const Json &json)
{
    if (!json.is_object())
        refuse("a query must be a map");
    DocumentQuery query;
    const auto collection = json.find("collection");
    if (collection == json.end() || !collection->is_string())
        refuse("a query needs a collection");
    query.collection = collection->get<std::string>();
    query.collectionGroup = flagOf(json, "collectionGroup");
    if (const auto where = json.find("where"); where != json.end()) {
        if (!where->is_array())
            refuse("where must be a list");
        for (const Json &f : *where) {
            if (!f.is_object() || !f.contains("field") || !f["field"].is_string() || !f.contains("op") ||
                !f["op"].is_string())
                refuse("a filter needs a field and an op");
            query.filters.push_back({f["field"].get<std::string>(), f["op"].get<std::string>(), f.value("value", Json())});
        }
    }
    if (const auto orderBy = json.find("orderBy"); orderBy != json.end()) {
        if (!orderBy->is_array())
            refuse("orderBy must be a list");
        for (const Json &o : *orderBy) {
            if (!o.is_object() || !o.contains("field") || !o["field"].is_string())
                refuse("an ordering needs a field");
            query.orderBy.push_back({o["field"].get<std::string>(), flagOf(o, "descending")});
        }
    }
    if (const auto limit = json.find("limit"); limit != json.end() && !limit->is_null()) {
        if (!limit->is_number_integer() || limit->get<int64_t>() < 0)
            refuse("limit must be a whole number of at least 0");
        query.limit = limit->get<int64_t>();
    }
    query.limitToLast = flagOf(json, "limitToLast");
    if (query.limitToLast && !query.limit)
        refuse("limitToLast needs a limit");
    for (const auto &[key, isStart, inclusive] : {std::tuple{"startAt", true, true}, std::tuple{"startAfter", true, false},
                                                   std::tuple{"endAt", false, true}, std::tuple{"endBefore", false, false}}) {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null())
            continue;
        auto &slot = isStart ? query.start : query.end;
        if (slot)
            refuse(std::string("a query takes one ") + (isStart ? "start" : "end") + " cursor");
        slot = cursorFromJson(*it, inclusive);
    }
    return query;
}

/// One key of the result order: a field, or the document path that breaks ties.
struct QuerySqlBuilder::OrderKey {
    std::optional<std::string> field;
    bool descending = false;
};

std::vector<QueryOrder> QuerySqlBuilder::effectiveOrder(const DocumentQuery &query)
{
    if (!query.orderBy.empty())
        return query.orderBy;
    for (const auto &filter : query.filters)
        if (isInequality(filter.op))
            return {{filter.field, false}};
    return {};
}

std::vector<std::string> QuerySqlBuilder::topLevelFieldsOf(const DocumentQuery &query)
{
    std::vector<std::string> fields;
    const auto add = [&fields](const std::string &fieldPath) {
        std::string field = fieldValues::splitFieldPath(fieldPath).front();
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            fields.push_back(std::move(field));
    };
    for (const auto &filter : query.filters)
        add(filter.field);
    for (const auto &order : effectiveOrder(query))
        add(order.field);
    return fields;
}

std::vector<std::string> QuerySqlBuilder::indexFieldsOf(const DocumentQuery &query)
{
    std::vector<std::string> fields;
    const auto add = [&fields](const std::string &field) {
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            fields.push_back(field);
    };
    for (const auto &filter : query.filters)
        if (filter.op == "==")
            add(filter.field);
    for (const auto &order : effectiveOrder(query))
        add(order.field);
    return fields;
}

QuerySqlBuilder::QuerySqlBuilder(const DocumentQuery &query, CursorDocumentReader readCursorDocument,
                                 const std::vector<std::string> *indexFields)
    : m_query(query), m_readCursorDocument(std::move(readCursorDocument)), m_indexFields(indexFields)
{
    if (query.filters.size() > documentLimits::kMaxFilters)
        refuse("a query takes at most " + std::to_string(documentLimits::kMaxFilters) + " filters");
    if (query.orderBy.size() > documentLimits::kMaxOrderFields)
        refuse("a query takes at most " + std::to_string(documentLimits::kMaxOrderFields) + " ordering fields");
    // Field names first: the refusals of values name their field.
    for (const auto &filter : query.filters) {
        jsonPath(filter.field);
        documentLimits::checkNesting(filter.value, documentLimits::kMaxDepth + 1);
        fieldValues::checkedText(filter.value, filter.field);
    }
    m_order = effectiveOrder(query);
    for (const auto &order : m_order)
        jsonPath(order.field);
    for (const auto &cursor : {query.start, query.end}) {
        if (!cursor)
            continue;
        for (size_t i = 0; i < cursor->values.size(); ++i) {
            documentLimits::checkNesting(cursor->values[i], documentLimits::kMaxDepth);
            fieldValues::checkedText(cursor->values[i], i < m_order.size() ? m_order[i].field : "a cursor value");
        }
    }
    m_conditions.append("1");
    for (const auto &filter : query.filters)
        addFilter(filter);
    // Ordering by a field leaves out the documents that do not have it.
    for (const auto &order : m_order) {
        if (const auto column = indexColumn(order.field))
            m_conditions.append(" AND i.k" + std::to_string(*column) + "r IS NOT NULL");
        else
            m_conditions.append(" AND json_type(d.data, ").bind(jsonPath(order.field)).append(") IS NOT NULL");
    }
    if (query.start)
        addCursor(*query.start, true);
    if (query.end)
        addCursor(*query.end, false);
}

std::optional<size_t> QuerySqlBuilder::indexColumn(const std::string &field) const
{
    if (!m_indexFields)
        return std::nullopt;
    const auto found = std::find(m_indexFields->begin(), m_indexFields->end(), field);
    if (found == m_indexFields->end())
        return std::nullopt;
    return size_t(found - m_indexFields->begin());
}

SqlFragment QuerySqlBuilder::storedRank(const std::string &field)
{
    SqlFragment f;
    f.sql = kRankCase;
    f.params.push_back(jsonPath(field));
    return f;
}

SqlFragment QuerySqlBuilder::storedValue(const std::string &field)
{
    return SqlFragment().append("json_extract(d.data, ").bind(jsonPath(field)).append(")");
}

SqlFragment QuerySqlBuilder::rankOf(const std::string &field) const
{
    if (const auto column = indexColumn(field))
        return SqlFragment().append("i.k" + std::to_string(*column) + "r");
    m_readsDocument = true;
    return storedRank(field);
}

SqlFragment QuerySqlBuilder::valueOf(const std::string &field) const
{
    if (const auto column = indexColumn(field))
        return SqlFragment().append("i.k" + std::to_string(*column) + "v");
    m_readsDocument = true;
    return storedValue(field);
}

/// rank = r AND value IS v: the field holds a value equal to v (numbers of either kind compare by value).
SqlFragment QuerySqlBuilder::fieldEquals(const std::string &field, const Json &value) const
{
    SqlFragment f;
    f.append("(").append(rankOf(field)).append(" = ").bind(kindRank(value));
    f.append(" AND ").append(valueOf(field)).append(" IS ").bind(sqlValueOf(value)).append(")");
    return f;
}

SqlFragment QuerySqlBuilder::keyEquals(const OrderKey &key, const Json &value) const
{
    if (!key.field)
        return SqlFragment().append(pathColumn() + " = ").bind(value.get<std::string>());
    return fieldEquals(*key.field, value);
}

/// The row lies beyond the value in the direction given (after: further along the order).
SqlFragment QuerySqlBuilder::keyBeyond(const OrderKey &key, const Json &value, bool after) const
{
    const bool greater = after != key.descending;
    const char *op = greater ? " > " : " < ";
    if (!key.field)
        return SqlFragment().append(pathColumn()).append(op).bind(value.get<std::string>());
    SqlFragment f;
    f.append("(").append(rankOf(*key.field)).append(op).bind(kindRank(value));
    f.append(" OR (").append(rankOf(*key.field)).append(" = ").bind(kindRank(value));
    f.append(" AND ").append(valueOf(*key.field)).append(op).bind(sqlValueOf(value)).append("))");
    return f;
}

void QuerySqlBuilder::addFilter(const FieldFilter &filter)
{
    jsonPath(filter.field);
    const Json &value = filter.value;
    SqlFragment f;
    const auto listOperand = [&filter, &value]() {
        if (!value.is_array() || value.empty() || value.size() > documentLimits::kMaxDisjunctionValues)
            refuse("\"" + filter.op + "\" needs a list of 1 to " +
                   std::to_string(documentLimits::kMaxDisjunctionValues) + " values");
    };
    if (filter.op == "==") {
        f = fieldEquals(filter.field, value);
    } else if (filter.op == "!=") {
        f.append("(").append(rankOf(filter.field)).append(" > 0 AND NOT ").append(fieldEquals(filter.field, value)).append(")");
    } else if (filter.op == "<" || filter.op == "<=" || filter.op == ">" || filter.op == ">=") {
        f.append("(").append(rankOf(filter.field)).append(" = ").bind(kindRank(value));
        f.append(" AND ").append(valueOf(filter.field)).append(" " + filter.op + " ").bind(sqlValueOf(value)).append(")");
    } else if (filter.op == "in" || filter.op == "not-in") {
        listOperand();
        const bool in = filter.op == "in";
        if (in)
            f.append("(0");
        else
            f.append("(").append(rankOf(filter.field)).append(" > 0");
        for (const Json &element : value)
            f.append(in ? " OR " : " AND NOT ").append(fieldEquals(filter.field, element));
        f.append(")");
    } else if (filter.op == "array-contains" || filter.op == "array-contains-any") {
        const std::string path = jsonPath(filter.field);
        const std::vector<Json> elements =
            filter.op == "array-contains" ? std::vector<Json>{value} : (listOperand(), std::vector<Json>(value.begin(), value.end()));
        m_readsDocument = true;
        f.append("(json_type(d.data, ").bind(path).append(") = 'array' AND EXISTS (SELECT 1 FROM json_each(d.data, ");
        f.bind(path).append(") e WHERE 0");
        for (const Json &element : elements) {
            f.append(" OR (").append(kElementRankCase).append(" = ").bind(kindRank(element));
            f.append(" AND e.value IS ").bind(sqlValueOf(element)).append(")");
        }
        f.append("))");
    } else {
        refuse("unknown filter operator \"" + filter.op + "\"");
    }
    m_conditions.append(" AND ").append(f);
}

void QuerySqlBuilder::addCursor(const QueryCursor &cursor, bool isStart)
{
    std::vector<OrderKey> keys;
    std::vector<Json> values;
    if (cursor.documentPath) {
        const std::optional<Json> data = m_readCursorDocument(*cursor.documentPath);
        if (!data)
            refuse("the cursor document does not exist: " + *cursor.documentPath);
        for (const auto &order : m_order) {
            const Json *value = fieldOf(*data, order.field);
            if (!value)
                refuse("the cursor document has no field " + order.field);
            keys.push_back({order.field, order.descending});
            values.push_back(*value);
        }
        keys.push_back({std::nullopt, m_order.empty() ? false : m_order.back().descending});
        values.emplace_back(*cursor.documentPath);
    } else {
        if (cursor.values.empty() || cursor.values.size() > m_order.size())
            refuse("cursor values must match the ordering fields");
        for (size_t i = 0; i < cursor.values.size(); ++i) {
            keys.push_back({m_order[i].field, m_order[i].descending});
            values.push_back(cursor.values[i]);
        }
    }
    if (keys.size() == 1 && keys.front().field && indexColumn(*keys.front().field) && !values.front().is_null()) {
        // One kept field with a value: rows of its kind carry a value, so the pair of rank and value compares
        // as the lexicographic condition below does, and the index seeks to it with no test left per row.
        const OrderKey &key = keys.front();
        const bool greater = isStart != key.descending;
        const char *op = greater ? (cursor.inclusive ? " >= " : " > ") : (cursor.inclusive ? " <= " : " < ");
        m_conditions.append(" AND (").append(rankOf(*key.field)).append(", ").append(valueOf(*key.field)).append(")");
        m_conditions.append(op).append("(").bind(kindRank(values.front())).append(", ");
        m_conditions.bind(sqlValueOf(values.front())).append(")");
        return;
    }
    // Lexicographic: some key lies beyond its value while every key before it is equal.
    SqlFragment condition;
    condition.append("(0");
    for (size_t i = 0; i < keys.size(); ++i) {
        condition.append(" OR (1");
        for (size_t j = 0; j < i; ++j)
            condition.append(" AND ").append(keyEquals(keys[j], values[j]));
        condition.append(" AND ").append(keyBeyond(keys[i], values[i], isStart)).append(")");
    }
    if (cursor.inclusive) {
        condition.append(" OR (1");
        for (size_t j = 0; j < keys.size(); ++j)
            condition.append(" AND ").append(keyEquals(keys[j], values[j]));
        condition.append(")");
    }
    condition.append(")");
    m_conditions.append(" AND ").append(condition);
    if (m_indexFields)
        addCursorRange(keys.front(), values.front(), isStart);
}

void QuerySqlBuilder::addCursorRange(const OrderKey &key, const Json &value, bool isStart)
{
    // The lexicographic condition above is no range the index can seek to; this weaker one, which every row
    // it lets through also meets, is. Equal values count as within, since later keys decide those rows.
    const char *op = (isStart != key.descending) ? " >= " : " <= ";
    if (!key.field) {
        m_conditions.append(" AND " + pathColumn() + op).bind(value.get<std::string>());
        return;
    }
    const std::optional<size_t> column = indexColumn(*key.field);
    if (!column)
        return;
    const std::string k = "i.k" + std::to_string(*column);
    if (value.is_null()) {
        // A null row value compares as unknown, so only the rank bounds a null cursor.
        m_conditions.append(" AND " + k + "r" + op).bind(int64_t(0));
        return;
    }
    m_conditions.append(" AND (" + k + "r, " + k + "v)" + op + "(").bind(kindRank(value)).append(", ");
    m_conditions.bind(sqlValueOf(value)).append(")");
}

SqlFragment QuerySqlBuilder::ordering() const
{
    const bool flip = m_query.limitToLast;
    const auto direction = [flip](bool descending) { return (descending != flip) ? " DESC" : " ASC"; };
    SqlFragment f;
    f.append(" ORDER BY ");
    for (const auto &order : m_order) {
        f.append(rankOf(order.field)).append(direction(order.descending)).append(", ");
        f.append(valueOf(order.field)).append(direction(order.descending)).append(", ");
    }
    f.append(pathColumn()).append(direction(m_order.empty() ? false : m_order.back().descending));
    if (m_query.limit)
        f.append(" LIMIT ").bind(*m_query.limit);
    return f;
}

SqlFragment QuerySqlBuilder::orderKey() const
{
    SqlFragment f;
    for (const auto &order : m_order)
        f.append(rankOf(order.field)).append(", ").append(valueOf(order.field)).append(", ");
    return f.append(pathColumn());
}

} // namespace movara::backend
