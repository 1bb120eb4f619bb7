#include "backend/dataconnect/row-json.h"

#include "backend/json.h"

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
        if (field.isList || field.kind == ValueKind::any) {
            Json value = parseDocumentText(row.text(at));
            if (field.kind == ValueKind::row) {
                Json rows = Json::array();
                for (const Json &element : value)
                    rows.push_back(nestedRow(element, *field.shape));
                value = std::move(rows);
            }
            put(field.name, std::move(value));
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

} // namespace movara::backend::dataconnect
