#include "backend/dataconnect/row-json.h"

#include "backend/dataconnect/stored-document-text.h"
#include "backend/json.h"

#include <charconv>
#include <iterator>

namespace movara::backend::dataconnect {

namespace {

/// Nested rows come from SQLite's JSON functions, which know no flags: turn 0 and 1 back into false and true.
Json nestedRow(const Json &object, const Shape &shape)
{
    Json row = Json::object();
    for (const FieldSpec &field : shape.fields) {
        const auto it = object.find(field.name);
        if (it == object.end() || it->is_null())
            continue;
        if (field.kind == ValueKind::boolean && !field.isList)
            row[field.name] = it->is_number() ? Json(it->get<int64_t>() != 0) : *it;
        else
            row[field.name] = *it;
    }
    return row;
}

/// A list, JSON value or nested rows column as its JSON value.
Json documentValue(const SqliteStatement &row, int column, const FieldSpec &field)
{
    Json value = parseDocumentText(row.textView(column));
    if (field.kind != ValueKind::row)
        return value;
    Json rows = Json::array();
    for (const Json &element : value)
        rows.push_back(nestedRow(element, *field.shape));
    return rows;
}

bool isDocument(const FieldSpec &field)
{
    return field.isList || field.kind == ValueKind::any;
}

} // namespace

Json rowToJson(const SqliteStatement &row, const Shape &shape)
{
    Json json = Json::object();
    // The shape names each key once, so the members are appended without the search for an existing key
    // that operator[] makes on every write: a wide row costs one pass instead of one pass per column.
    auto &members = json.get_ref<Json::object_t &>();
    members.reserve(shape.fields.size());
    const auto put = [&members](const std::string &key, Json value) { members.Container::emplace_back(key, std::move(value)); };
    int column = 0;
    for (const FieldSpec &field : shape.fields) {
        const int at = column++;
        if (row.isNull(at))
            continue;
        if (isDocument(field)) {
            put(field.name, documentValue(row, at, field));
            continue;
        }
        switch (field.kind) {
        case ValueKind::integer:
            put(field.name, row.integer(at));
            break;
        case ValueKind::real:
            put(field.name, row.real(at));
            break;
        case ValueKind::boolean:
            put(field.name, row.integer(at) != 0);
            break;
        default:
            put(field.name, row.text(at));
            break;
        }
    }
    return json;
}

RowTextWriter::RowTextWriter(const Shape &shape) : m_shape(shape), m_written(shape.fields.size())
{
    for (const FieldSpec &field : shape.fields) {
        std::string key = ",";
        appendJsonString(key, field.name);
        m_keys.push_back(key + ':');
    }
}

void RowTextWriter::appendDocument(std::string &out, const SqliteStatement &row, int column)
{
    const FieldSpec &field = m_shape.fields[size_t(column)];
    const std::string_view stored = row.textView(column);
    // Most stored values are written straight from their text; nested rows turn their flags back first.
    if (stored.size() > kLongestRemembered) {
        if (field.kind != ValueKind::row && appendStoredDocument(out, stored))
            return;
        out += documentValue(row, column, field).dump();
        return;
    }
    auto &written = m_written[size_t(column)];
    if (const auto it = written.find(stored); it != written.end()) {
        out += it->second;
        return;
    }
    const size_t before = out.size();
    if (field.kind != ValueKind::row && appendStoredDocument(out, stored)) {
        if (written.size() < kMostRemembered)
            written.emplace(std::string(stored), out.substr(before));
        return;
    }
    std::string text = documentValue(row, column, field).dump();
    out += text;
    if (written.size() < kMostRemembered)
        written.emplace(std::string(stored), std::move(text));
}

void RowTextWriter::append(std::string &out, const SqliteStatement &row)
{
    out += '{';
    bool first = true;
    int column = 0;
    for (const FieldSpec &field : m_shape.fields) {
        const int at = column++;
        if (row.isNull(at))
            continue;
        const std::string_view key = m_keys[size_t(at)];
        out += first ? key.substr(1) : key;
        first = false;
        if (isDocument(field)) {
            appendDocument(out, row, at);
            continue;
        }
        switch (field.kind) {
        case ValueKind::integer: {
            char digits[24];
            const auto written = std::to_chars(std::begin(digits), std::end(digits), row.integer(at));
            out.append(digits, written.ptr);
            break;
        }
        case ValueKind::real:
            appendJsonReal(out, row.real(at));
            break;
        case ValueKind::boolean:
            out += row.integer(at) != 0 ? "true" : "false";
            break;
        default:
            appendJsonString(out, row.textView(at));
            break;
        }
    }
    out += '}';
}

} // namespace movara::backend::dataconnect
