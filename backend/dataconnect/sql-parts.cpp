#include "backend/dataconnect/sql-parts.h"

#include <algorithm>
#include <stdexcept>

namespace movara::backend::dataconnect {

int Parameters::indexOf(std::string_view name) const
{
    const auto it = std::find_if(m_operation.variables.begin(), m_operation.variables.end(),
                                 [name](const FieldSpec &f) { return f.name == name; });
    if (it == m_operation.variables.end())
        throw std::logic_error(m_operation.name + " has no variable " + std::string(name));
    return int(it - m_operation.variables.begin());
}

std::string Parameters::variable(std::string_view name) const
{
    return "?" + std::to_string(kFirstVariable + indexOf(name));
}

std::string Parameters::isSet(std::string_view name) const
{
    return "?" + std::to_string(kFirstVariable + int(m_operation.variables.size()) + indexOf(name));
}

std::string Parameters::computed() const
{
    return "?" + std::to_string(count());
}

std::string quotedIdentifier(std::string_view identifier)
{
    return "\"" + std::string(identifier) + "\"";
}

namespace {

std::string nestedList(const FieldSpec &field, std::string_view alias, const NestedRows &link)
{
    std::string object;
    for (const FieldSpec &child : field.shape->fields) {
        if (!object.empty())
            object += ", ";
        const std::string column = "c." + quotedIdentifier(child.name);
        // JSON values and lists are stored as JSON text: embed them as JSON, not as a text.
        object += "'" + child.name + "', "
                  + (child.isList || child.kind == ValueKind::any ? "json(" + column + ")" : column);
    }
    return "(SELECT json_group_array(json_object(" + object + ")) FROM (SELECT * FROM " + quotedIdentifier(field.shape->table)
           + " WHERE " + quotedIdentifier(link.foreignKey) + " = " + std::string(alias) + ".\"id\" ORDER BY "
           + quotedIdentifier(link.orderBy) + ") c)";
}

} // namespace

std::string selectColumns(const Shape &shape, std::string_view alias, const std::vector<NestedRows> &nested)
{
    std::string columns;
    for (const FieldSpec &field : shape.fields) {
        if (!columns.empty())
            columns += ", ";
        if (field.kind != ValueKind::row) {
            columns += std::string(alias) + "." + quotedIdentifier(field.name);
            continue;
        }
        const auto link = std::find_if(nested.begin(), nested.end(), [&](const NestedRows &n) { return n.field == field.name; });
        if (link == nested.end())
            throw std::logic_error("no link for the nested rows of " + field.name);
        columns += nestedList(field, alias, *link);
    }
    return columns;
}

std::string visibleToCaller(std::string_view alias, std::string_view creatorColumn, std::string_view assignmentTable,
                            std::string_view assignmentKey)
{
    const std::string a(alias);
    return "(" + a + "." + quotedIdentifier(creatorColumn) + " = " + Parameters::callerUid() + " OR EXISTS (SELECT 1 FROM "
           + quotedIdentifier(assignmentTable) + " x WHERE x." + quotedIdentifier(assignmentKey) + " = " + a + ".\"id\" AND x.\"userId\" = "
           + Parameters::callerUid() + ") OR (COALESCE(" + a + ".\"availability\", '') <> 'private' AND (" + a
           + ".\"organizationId\" IS NULL OR " + a + ".\"organizationId\" = " + Parameters::callerOrganization() + ")))";
}

std::string editableByCaller(std::string_view alias, std::string_view creatorColumn)
{
    // Never NULL, so that NOT of it means what it says.
    const std::string a(alias);
    return "(" + Parameters::callerIsAdmin() + " OR COALESCE(" + a + "." + quotedIdentifier(creatorColumn) + " = "
           + Parameters::callerUid() + ", 0) OR COALESCE(" + a + ".\"organizationId\" = " + Parameters::callerCoachedOrganization()
           + ", 0))";
}

std::string readableByCaller(std::string_view alias, std::string_view creatorColumn, std::string_view assignmentTable,
                             std::string_view assignmentKey)
{
    return "(" + editableByCaller(alias, creatorColumn) + " OR " + visibleToCaller(alias, creatorColumn, assignmentTable, assignmentKey)
           + ")";
}

std::string orderBy(const Parameters &parameters, std::string_view alias,
                    const std::vector<std::pair<std::string, std::string>> &variableColumns, std::string_view fallback)
{
    std::string clause = " ORDER BY ";
    for (const auto &[variable, column] : variableColumns) {
        const std::string value = std::string(alias) + "." + quotedIdentifier(column) + (column == "name" || column == "title" || column == "username" ? " COLLATE NOCASE" : "");
        const std::string direction = parameters.variable(variable);
        clause += "CASE WHEN " + direction + " = 'ASC' THEN " + value + " END ASC, CASE WHEN " + direction
                  + " = 'DESC' THEN " + value + " END DESC, ";
    }
    if (!fallback.empty())
        clause += std::string(fallback) + ", ";
    return clause + std::string(alias) + ".\"id\"";
}

std::string pageOf(const Parameters &parameters, std::string_view alias,
                   const std::vector<std::pair<std::string, std::string>> &variableColumns, std::string_view fallback)
{
    return orderBy(parameters, alias, variableColumns, fallback) + " LIMIT " + parameters.variable("limit") + " OFFSET "
           + parameters.variable("offset");
}

std::string likePattern(std::string_view pattern)
{
    const bool leading = !pattern.empty() && pattern.front() == '%';
    if (leading)
        pattern.remove_prefix(1);
    const bool trailing = !pattern.empty() && pattern.back() == '%';
    if (trailing)
        pattern.remove_suffix(1);
    std::string result = leading ? "%" : "";
    for (char c : pattern) {
        if (c == '%' || c == '_' || c == '\\')
            result += '\\';
        result += c;
    }
    return trailing ? result + "%" : result;
}

std::string searchKeyOf(std::string_view name)
{
    std::string key;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            key += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
    }
    return key;
}

} // namespace movara::backend::dataconnect
