#pragma once

// Routines in the relational database: reads by id, the personal and organisation lists, the library page
// and the search, and the mapping of routine and exercise rows to the routine models.

#include "api/dataconnect/_base.h"
#include "models/content/routine-workout/routine.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// The routine, or none when there is no such routine or the read failed (logged).
QFuture<std::optional<Routine>> fetchRoutineDataConnect(const std::string &id);
/// The routine with its exercise plan: the exercises column, else the routine's exercise rows.
QFuture<std::optional<Routine>> fetchRoutineWithExercisesDataConnect(const std::string &id);
/// Only the plan; none when the routine has neither exercises nor exercise rows.
QFuture<std::optional<ExerciseRoutineList>> fetchRoutineExercisesDataConnect(const std::string &id);

/// At most 100 routines assigned to the user, newest first; empty on failure (logged).
QFuture<std::vector<Routine>> fetchAssignedRoutinesDataConnect(const std::string &userId);
/// At most 100 routines the user created, newest first; empty on failure (logged).
QFuture<std::vector<Routine>> fetchCreatedRoutinesDataConnect(const std::string &creatorId);
/// The routines of these ids that exist and may be read, in the service's order; empty on failure.
QFuture<std::vector<Routine>> fetchRoutinesByIdsDataConnect(const std::vector<std::string> &ids);
/// The selected organisation's routines; none on failure (logged).
QFuture<std::optional<std::vector<Routine>>> fetchRoutinesDataConnect();
/// One page of the routine library with its count; falls back to the organisation's list paged in memory.
QFuture<PaginatedResult<Routine>> fetchRoutinesPaginatedDataConnect(
    int64_t limit, int64_t offset, bool sortAscending, const std::optional<std::string> &sortKey);
/// One page of the routines whose name or description holds the query; falls back like the library page.
QFuture<PaginatedResult<Routine>> searchRoutinesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
    bool sortAscending = true, const std::optional<std::string> &sortKey = std::nullopt);

/// Saves the routine row: every column, the plan as one JSON column, the other fields as extra data and the
/// search text. The stored base texts are written, never the current language's; the organisation is the
/// routine's own, else the selected one; the creator the routine's own, else the signed-in user.
QFuture<void> upsertRoutineDataConnect(const Routine &routine);
/// One row per top-level exercise, in plan order, one after another; then the rows of exercises no longer in
/// the plan are deleted. Fails with "User is not authenticated" when nobody is signed in.
QFuture<void> pushRoutineExercisesDataConnect(const ExerciseRoutineList &exercises, const std::string &routineId);
QFuture<void> deleteRoutineDataConnect(const std::string &routineId);
QFuture<void> unlistRoutineDataConnect(const std::string &routineId);

/// The users assigned to the routine, in row order; empty on failure (logged).
QFuture<std::vector<std::string>> getRoutineAssignedUsersDataConnect(const std::string &routineId);
/// Fails with "Organization ID is required" when no organisation is selected.
QFuture<void> assignUserToRoutineDataConnect(const std::string &userId, const std::string &routineId);
QFuture<void> unassignUserFromRoutineDataConnect(const std::string &userId, const std::string &routineId);
/// Makes the routine's assignments the wanted set (none: nobody): the missing ones are assigned and the
/// others unassigned, all at once. Fails with the first failure once every call has finished.
QFuture<void> syncRoutineAssignmentsDataConnect(
    const std::string &routineId, const std::optional<std::vector<std::string>> &wantedUserIds);

/// The plan as the exercises column holds it: each exercise with its kind; none for an empty plan.
std::optional<Json> serializeExercisesForJsonColumn(const std::optional<ExerciseRoutineList> &exercises);
/// The routine's JSON form without the keys that have columns of their own; none when nothing is left.
std::optional<Json> extractRoutineExtraData(const Routine &routine);
/// The display texts and the first ten exercise names, as the service's semantic search reads them.
std::string buildRoutineEmbeddingText(const Routine &routine);

/// A routine row's JSON object as a routine: columns win over extraData, assignments become assigned user ids.
Routine mapRoutineFromDataConnect(const Json &row);
/// An exercise row as an exercise of the plan; none when the exercise reader cannot read it. Throws (logged)
/// when mapping fails.
ValuePtr<ExerciseRoutine> mapExerciseFromDataConnect(const Json &row);
/// A copy with the numeric fields that arrive as texts read as whole numbers (null when they are not), a
/// missing name made empty, nested exercises and behaviour treated alike.
Json sanitizeExerciseNumericFields(const Json &map);

} // namespace movara::dataconnect
