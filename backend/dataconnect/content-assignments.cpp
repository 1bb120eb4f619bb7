#include "backend/dataconnect/content-assignments.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"

namespace movara::backend::dataconnect {

std::string contentEditable(const AssignableContent &content, std::string_view alias)
{
    return editableByCaller(alias, content.creatorColumn);
}

std::string contentEditableById(const AssignableContent &content, const std::string &idExpression)
{
    return "EXISTS (SELECT 1 FROM " + quotedIdentifier(content.table) + " c WHERE c.\"id\" = " + idExpression + " AND "
           + contentEditable(content, "c") + ")";
}

std::function<std::string(const OperationSpec &)> contentNotEditable(const AssignableContent &content, std::string variable)
{
    return [content, variable](const OperationSpec &spec) {
        return "SELECT 1 FROM " + quotedIdentifier(content.table) + " c WHERE c.\"id\" = " + Parameters(spec).variable(variable)
               + " AND NOT " + contentEditable(content, "c");
    };
}

std::string selectContentChildren(const AssignableContent &content, const OperationSpec &spec, const std::string &childTable,
                                  const std::string &order, bool editorsOnly)
{
    const std::string key = quotedIdentifier(content.assignmentKey);
    const std::string allowed = editorsOnly ? contentEditable(content, "c")
                                            : readableByCaller("c", content.creatorColumn, content.assignmentTable, content.assignmentKey,
                                                                               content.publication);
    return "SELECT " + selectColumns(*spec.data[0].shape, "x") + " FROM " + quotedIdentifier(childTable) + " x JOIN "
           + quotedIdentifier(content.table) + " c ON c.\"id\" = x." + key + " WHERE x." + key + " = "
           + Parameters(spec).variable(content.assignmentKey) + " AND " + allowed + " ORDER BY " + order;
}

std::vector<OperationDefinition> assignmentOperations(const AssignableContent &content)
{
    const std::string word = content.word;
    OperationDefinition read{.name = "Get" + word + "Assignments",
                             .sql =
                                 [content](const OperationSpec &spec) {
                                     return selectContentChildren(content, spec, content.assignmentTable,
                                                                  "x.\"assignedAt\", x.\"userId\"", content.assignmentsReadByEditors);
                                 },
                             .answer = listAnswer};
    if (content.assignmentsReadByEditors)
        read.refusedIf = contentNotEditable(content, content.assignmentKey);
    return {
        std::move(read),
        // The caller assigns users of its own organisation; assigning a user again keeps the first assignment
        // and answers its key.
        {.name = "AssignUserTo" + word,
         .callerVariables = {"assignedBy"},
         .needsOrganization = true,
         .sql =
             [content](const OperationSpec &spec) {
                 const Parameters p(spec);
                 const std::string key = quotedIdentifier(content.assignmentKey);
                 return "INSERT INTO " + quotedIdentifier(content.assignmentTable) + " (\"id\", " + key
                        + ", \"userId\", \"organizationId\", \"assignedBy\", \"assignedAt\") SELECT lower(hex(randomblob(16))), "
                        + p.variable(content.assignmentKey) + ", " + p.variable("userId") + ", " + p.variable("organizationId")
                        + ", " + Parameters::callerUid() + ", " + Parameters::now() + " WHERE "
                        + contentEditableById(content, p.variable(content.assignmentKey)) + " ON CONFLICT(" + key
                        + ", \"userId\") DO UPDATE SET \"userId\" = excluded.\"userId\" RETURNING \"id\"";
             },
         .answer = writtenKeyAnswer,
         .memberVariables = {"userId"}},
        {.name = "UnassignUserFrom" + word,
         .sql =
             [content](const OperationSpec &spec) {
                 const Parameters p(spec);
                 const std::string id = p.variable(content.assignmentKey);
                 return "DELETE FROM " + quotedIdentifier(content.assignmentTable) + " WHERE "
                        + quotedIdentifier(content.assignmentKey) + " = " + id + " AND \"userId\" = " + p.variable("userId")
                        + " AND " + contentEditableById(content, id) + " RETURNING 1";
             },
         .answer = changedCountAnswer,
         .refusedIf = contentNotEditable(content, content.assignmentKey)},
    };
}

} // namespace movara::backend::dataconnect
