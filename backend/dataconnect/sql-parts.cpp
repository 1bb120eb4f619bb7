#include "backend/dataconnect/sql-parts.h"

#include "backend/dataconnect/operation-variables.h"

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
                            std::string_view assignmentKey, Publication publication)
{
    const std::string a(alias);
    const std::string published = publication == Publication::whenPublic ? a + ".\"availability\" = 'public'"
                                                                          : "COALESCE(" + a + ".\"availability\", '') <> 'private'";
    return "(" + a + "." + quotedIdentifier(creatorColumn) + " = " + Parameters::callerUid() + " OR EXISTS (SELECT 1 FROM "
           + quotedIdentifier(assignmentTable) + " x WHERE x." + quotedIdentifier(assignmentKey) + " = " + a + ".\"id\" AND x.\"userId\" = "
           + Parameters::callerUid() + ") OR (" + published + " AND (" + a + ".\"organizationId\" IS NULL OR " + a
           + ".\"organizationId\" = " + Parameters::callerOrganization() + ")))";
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
                             std::string_view assignmentKey, Publication publication)
{
    return "(" + editableByCaller(alias, creatorColumn) + " OR "
           + visibleToCaller(alias, creatorColumn, assignmentTable, assignmentKey, publication) + ")";
}

namespace {

constexpr std::string_view kAscendingHead = "CASE WHEN ";
constexpr std::string_view kAscendingThen = " = 'ASC' THEN ";
constexpr std::string_view kDescendingHead = " END ASC, CASE WHEN ";
constexpr std::string_view kDescendingThen = " = 'DESC' THEN ";
constexpr std::string_view kDescendingTail = " END DESC, ";

} // namespace

std::string directionTerms(std::string_view placeholder, std::string_view value)
{
    std::string terms;
    for (std::string_view part : {kAscendingHead, placeholder, kAscendingThen, value, kDescendingHead, placeholder,
                                  kDescendingThen, value, kDescendingTail})
        terms += part;
    return terms;
}

std::optional<std::string> withKnownDirection(const std::string &sql, std::string_view placeholder,
                                              std::optional<std::string_view> direction)
{
    const std::string head = std::string(kAscendingHead) + std::string(placeholder) + std::string(kAscendingThen);
    const size_t start = sql.find(head);
    if (start == std::string::npos)
        return std::nullopt;
    const std::string middle = std::string(kDescendingHead) + std::string(placeholder) + std::string(kDescendingThen);
    const size_t valueStart = start + head.size();
    const size_t valueEnd = sql.find(middle, valueStart);
    if (valueEnd == std::string::npos)
        return std::nullopt;
    const std::string terms = directionTerms(placeholder, std::string_view(sql).substr(valueStart, valueEnd - valueStart));
    if (sql.compare(start, terms.size(), terms) != 0)
        return std::nullopt;
    // The terms of a direction not sent, and of any text but "ASC" and "DESC", are null on every row: they
    // order nothing.
    const bool ordered = direction && (*direction == "ASC" || *direction == "DESC");
    const std::string known = ordered ? sql.substr(valueStart, valueEnd - valueStart) + " " + std::string(*direction) + ", " : "";
    return sql.substr(0, start) + known + sql.substr(start + terms.size());
}

std::optional<std::string> withSentDirections(const std::string &sql, const OperationSpec &operation,
                                              const OperationVariables &variables)
{
    const Parameters parameters(operation);
    std::optional<std::string> known;
    for (const FieldSpec &variable : operation.variables) {
        if (variable.kind != ValueKind::enumeration)
            continue;
        const std::optional<std::string> sent = variables.text(variable.name);
        const std::string &current = known ? *known : sql;
        if (!withKnownDirection(current, parameters.variable(variable.name), std::nullopt))
            continue;
        known = withKnownDirection(current, parameters.variable(variable.name),
                                   sent ? std::optional<std::string_view>(*sent) : std::nullopt);
    }
    return known;
}

std::string orderBy(const Parameters &parameters, std::string_view alias,
                    const std::vector<std::pair<std::string, std::string>> &variableColumns, std::string_view fallback)
{
    std::string clause = " ORDER BY ";
    for (const auto &[variable, column] : variableColumns) {
        const std::string value = std::string(alias) + "." + quotedIdentifier(column) + (column == "name" || column == "title" || column == "username" ? " COLLATE NOCASE" : "");
        clause += directionTerms(parameters.variable(variable), value);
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
