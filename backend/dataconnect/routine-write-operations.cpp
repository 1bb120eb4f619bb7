#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// A routine is changed by its creator, a coach of its organisation or an administrator; its assignments and
// exercise rows by whoever may change it, and read by whoever may read it.

std::string routineEditable(std::string_view alias)
{
    return editableByCaller(alias, "creatorUid");
}

/// The routine named by the variable exists and the caller may change it.
std::string routineEditableById(const std::string &routineId)
{
    return "EXISTS (SELECT 1 FROM \"routines\" r WHERE r.\"id\" = " + routineId + " AND " + routineEditable("r") + ")";
}

/// A row of the refusal check: the routine named by the variable exists and the caller may not change it.
std::function<std::string(const OperationSpec &)> routineNotEditable(std::string variable)
{
    return [variable](const OperationSpec &spec) {
        return "SELECT 1 FROM \"routines\" r WHERE r.\"id\" = " + Parameters(spec).variable(variable) + " AND NOT "
               + routineEditable("r");
    };
}

/// The rows of a routine's child table, when the caller may read the routine.
std::string selectRoutineChildren(const OperationSpec &spec, const std::string &table, const std::string &order)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "c") + " FROM " + quotedIdentifier(table)
           + " c JOIN \"routines\" r ON r.\"id\" = c.\"routineId\" WHERE c.\"routineId\" = " + Parameters(spec).variable("routineId")
           + " AND " + readableByCaller("r", "creatorUid", "routineAssignments", "routineId") + " ORDER BY " + order;
}

/// Hides a routine from the lists (flag 1) or shows it again (NULL); only whoever may change it may do so.
OperationDefinition unlistingOperation(const char *name, const char *flag)
{
    return {.name = name,
            .callerVariables = {"creatorUid"},
            .sql =
                [flag](const OperationSpec &spec) {
                    return "UPDATE \"routines\" AS r SET \"unlisted\" = " + std::string(flag) + ", \"updatedAt\" = "
                           + Parameters::now() + " WHERE r.\"id\" = " + Parameters(spec).variable("id") + " AND "
                           + routineEditable("r") + " RETURNING \"id\"";
                },
            .answer = keyOrNullAnswer,
            .refusedIf = routineNotEditable("id")};
}

} // namespace

std::vector<OperationDefinition> routineWriteOperations()
{
    return {
        {.name = "GetRoutineAssignments",
         .sql = [](const OperationSpec &spec) { return selectRoutineChildren(spec, "routineAssignments", "c.\"assignedAt\", c.\"userId\""); },
         .answer = listAnswer},
        // The caller assigns users of its own organisation; assigning a user again keeps the first assignment.
        {.name = "AssignUserToRoutine",
         .callerVariables = {"assignedBy"},
         .needsOrganization = true,
         .sql =
             [](const OperationSpec &spec) {
                 const Parameters p(spec);
                 return "INSERT INTO \"routineAssignments\" (\"id\", \"routineId\", \"userId\", \"organizationId\", \"assignedBy\", "
                        "\"assignedAt\") SELECT lower(hex(randomblob(16))), " + p.variable("routineId") + ", " + p.variable("userId")
                        + ", " + p.variable("organizationId") + ", " + Parameters::callerUid() + ", " + Parameters::now()
                        + " WHERE " + routineEditableById(p.variable("routineId"))
                        + " ON CONFLICT(\"routineId\", \"userId\") DO UPDATE SET \"userId\" = excluded.\"userId\" RETURNING \"id\"";
             },
         .answer = writtenKeyAnswer,
         .memberVariables = {"userId"}},
        {.name = "UnassignUserFromRoutine",
         .sql =
             [](const OperationSpec &spec) {
                 const Parameters p(spec);
                 return "DELETE FROM \"routineAssignments\" WHERE \"routineId\" = " + p.variable("routineId") + " AND \"userId\" = "
                        + p.variable("userId") + " AND " + routineEditableById(p.variable("routineId")) + " RETURNING 1";
             },
         .answer = changedCountAnswer,
         .refusedIf = routineNotEditable("routineId")},
        // A new routine is the caller's whatever creatorUid says; the embedding text is kept as it is.
        {.name = "UpsertRoutineWithEmbedding",
         .sql =
             [](const OperationSpec &spec) {
                 return upsertSql(spec, {"routines", "creatorUid", "1", routineEditable("\"routines\""), {}});
             },
         .answer = writtenKeyAnswer},
        // Its exercise and assignment rows go with it.
        {.name = "DeleteRoutine",
         .callerVariables = {"creatorUid"},
         .sql =
             [](const OperationSpec &spec) {
                 return "DELETE FROM \"routines\" AS r WHERE r.\"id\" = " + Parameters(spec).variable("id") + " AND "
                        + routineEditable("r") + " RETURNING \"id\"";
             },
         .answer = keyOrNullAnswer,
         .refusedIf = routineNotEditable("id")},
        unlistingOperation("UnlistRoutine", "1"),
        // The routines of a saved program show in the creator's lists again.
        unlistingOperation("ActivateRoutine", "NULL"),
        {.name = "GetRoutineExercises",
         .sql = [](const OperationSpec &spec) { return selectRoutineChildren(spec, "routineExercises", "c.\"orderIndex\", c.\"id\""); },
         .answer = listAnswer},
        // An exercise row may also move to another routine, when the caller may change both.
        {.name = "UpsertRoutineExercise",
         .callerVariables = {"creatorUid"},
         .sql =
             [](const OperationSpec &spec) {
                 UpsertTarget target{"routineExercises", "", routineEditableById(Parameters(spec).variable("routineId")),
                                     routineEditableById("\"routineExercises\".\"routineId\""), {}, "creatorUid"};
                 return upsertSql(spec, target);
             },
         .answer = writtenKeyAnswer},
        {.name = "DeleteRoutineExercise",
         .callerVariables = {"creatorUid"},
         .sql =
             [](const OperationSpec &spec) {
                 const Parameters p(spec);
                 return "DELETE FROM \"routineExercises\" WHERE \"id\" = " + p.variable("id") + " AND \"routineId\" = "
                        + p.variable("routineId") + " AND " + routineEditableById(p.variable("routineId")) + " RETURNING \"id\"";
             },
         .answer = keyOrNullAnswer,
         .refusedIf = routineNotEditable("routineId")},
    };
}

} // namespace movara::backend::dataconnect
