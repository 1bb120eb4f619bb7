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
            json[field.name] = std::move(value);
            continue;
        }
        switch (field.kind) {
        case ValueKind::integer:
            json[field.name] = row.integer(at);
            break;
        case ValueKind::real:
            json[field.name] = row.real(at);
            break;
        case ValueKind::boolean:
            json[field.name] = row.integer(at) != 0;
            break;
        default:
            json[field.name] = row.text(at);
            break;
        }
    }
    return json;
}

} // namespace movara::backend::dataconnect
