#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/content-assignments.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/routine-media.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

std::string routineEditable(std::string_view alias)
{
    return contentEditable(kRoutine, alias);
}

std::string routineEditableById(const std::string &routineId)
{
    return contentEditableById(kRoutine, routineId);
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
            .refusedIf = contentNotEditable(kRoutine, "id")};
}

} // namespace

std::vector<OperationDefinition> routineWriteOperations()
{
    std::vector<OperationDefinition> operations{
        // A new routine is the caller's whatever creatorUid says; the embedding text is kept as it is.
        {.name = "UpsertRoutineWithEmbedding",
         .sql =
             [](const OperationSpec &spec) {
                 return upsertSql(spec, {"routines", "creatorUid", "1", routineEditable("\"routines\""), {}});
             },
         .answer = writtenKeyAnswer,
         // A copy of a catalogue routine carries the video's address of this run; its path outlasts the port.
         .storedVariables =
             [](Json &variables, const std::function<std::string()> &mediaAddress) {
                 if (const auto extra = variables.find("extraData"); extra != variables.end())
                     storeFollowAlongPaths(*extra, mediaAddress);
             }},
        // Its exercise and assignment rows go with it.
        {.name = "DeleteRoutine",
         .callerVariables = {"creatorUid"},
         .sql =
             [](const OperationSpec &spec) {
                 return "DELETE FROM \"routines\" AS r WHERE r.\"id\" = " + Parameters(spec).variable("id") + " AND "
                        + routineEditable("r") + " RETURNING \"id\"";
             },
         .answer = keyOrNullAnswer,
         .refusedIf = contentNotEditable(kRoutine, "id")},
        unlistingOperation("UnlistRoutine", "1"),
        // The routines of a saved program show in the creator's lists again.
        unlistingOperation("ActivateRoutine", "NULL"),
        {.name = "GetRoutineExercises",
         .sql = [](const OperationSpec &spec) { return selectContentChildren(kRoutine, spec, "routineExercises", "x.\"orderIndex\", x.\"id\""); },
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
         .refusedIf = contentNotEditable(kRoutine, "routineId")},
    };
    for (auto &assignment : assignmentOperations(kRoutine))
        operations.push_back(std::move(assignment));
    return operations;
}

} // namespace movara::backend::dataconnect
