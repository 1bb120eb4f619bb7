#include "backend/dataconnect/domain-operations.h"

#include "backend/catalogue/catalogue-owner.h"
#include "backend/dataconnect/content-assignments.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/routine-media.h"
#include "backend/dataconnect/sql-parts.h"

#include <algorithm>

namespace movara::backend::dataconnect {

namespace {

const std::vector<NestedRows> kRoutineNested{{"routineExercises_on_routine", "routineId", "orderIndex"},
                                      {"routineAssignments_on_routine", "routineId", "userId"}};

/// A routine is read by its creator, its assigned users, the coaches of its organisation and the
/// administrators; once published also by everyone who sees its organisation.
std::string routineReadable()
{
    return readableByCaller("r", kRoutine.creatorColumn, kRoutine.assignmentTable, kRoutine.assignmentKey, kRoutine.publication);
}

std::string selectRoutines(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "r", kRoutineNested) + " FROM \"routines\" r WHERE " + routineReadable();
}

/// Asked for by its id, a routine is also read by the coaches of its creator's organisation: a client's own
/// routines (the days of a generated personal program) are what the coach follows on the client's page. The
/// lists keep to the rule above, so that no library fills with the clients' routines.
std::string selectRoutineById(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "r", kRoutineNested) + " FROM \"routines\" r WHERE ("
           + routineReadable() + " OR EXISTS (SELECT 1 FROM \"users\" u WHERE u.\"id\" = r.\"creatorUid\" AND u.\"organizationId\" = "
           + Parameters::callerCoachedOrganization() + "))";
}

std::string countRoutines()
{
    return "SELECT COUNT(*) FROM \"routines\" r WHERE " + routineReadable();
}

/// The library a paged list runs over: the public routines and those of the organisation asked for. A
/// catalogue routine that the organisation keeps a copy of (its example content) is listed once, as the copy,
/// where the caller may read that copy; whoever may not keeps the catalogue's row.
std::string inLibrary(const OperationSpec &spec)
{
    const std::string organization = Parameters(spec).variable("organizationId");
    return " AND (r.\"availability\" = 'public' OR r.\"organizationId\" = " + organization + ")"
           + " AND NOT (r.\"creatorUid\" = '" + catalogue::kCatalogueOwnerUid
           + "' AND EXISTS (SELECT 1 FROM \"routines\" c WHERE c.\"organizationId\" = " + organization
           + " AND c.\"id\" = " + organization + " || '-' || r.\"id\" AND "
           + readableByCaller("c", kRoutine.creatorColumn, kRoutine.assignmentTable, kRoutine.assignmentKey,
                              kRoutine.publication)
           + "))";
}

/// The pattern is bound with its inner "%" and "_" escaped; LIKE ignores the case of ASCII letters.
std::string routineMatchesSearch(const OperationSpec &spec)
{
    const std::string q = Parameters(spec).variable("searchQuery");
    return " AND (r.\"name\" LIKE " + q + " ESCAPE '\\' OR r.\"description\" LIKE " + q + " ESCAPE '\\')";
}

/// Newest first unless an order is asked for.
std::string routinePage(const OperationSpec &spec)
{
    const Parameters p(spec);
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto &entry : {std::pair{"orderByName", "name"}, {"orderByCreatedAt", "createdAt"}}) {
        const std::string variable = entry.first;
        if (std::any_of(spec.variables.begin(), spec.variables.end(), [&](const FieldSpec &f) { return f.name == variable; }))
            order.emplace_back(variable, entry.second);
    }
    return pageOf(p, "r", order, "r.\"createdAt\" DESC");
}

/// The routine rows, with the addresses of a follow-along video that the store holds as paths of the media
/// endpoints made whole.
Json routineRowsAnswer(OperationRun &run)
{
    Json data = listAnswer(run);
    for (Json &row : data.begin().value())
        if (const auto extra = row.find("extraData"); extra != row.end())
            resolveFollowAlongPaths(*extra, run.mediaAddress);
    return data;
}

OperationDefinition libraryList(std::string name, bool search)
{
    return {.name = std::move(name),
            .callerVariables = {"userId"},
            .sql = [search](const OperationSpec &spec) {
                return selectRoutines(spec) + inLibrary(spec) + (search ? routineMatchesSearch(spec) : "") + routinePage(spec);
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = routineRowsAnswer};
}

OperationDefinition libraryCount(std::string name, bool search)
{
    return {.name = std::move(name),
            .callerVariables = {"userId"},
            .sql = [search](const OperationSpec &spec) {
                return countRoutines() + inLibrary(spec) + (search ? routineMatchesSearch(spec) : "");
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = countAnswer};
}

/// A user's own list, read by that user or by a coach of the user's organisation.
OperationDefinition personalList(std::string name, std::string (*ofUser)(const std::string &user))
{
    return {.name = std::move(name),
            .sql = [ofUser](const OperationSpec &spec) {
                return selectRoutines(spec) + " AND " + ofUser(Parameters(spec).variable("userId")) + routinePage(spec);
            },
            .answer = routineRowsAnswer,
            .clientVariables = {"userId"}};
}

} // namespace

std::vector<OperationDefinition> routineOperations()
{
    const auto byId = [](const OperationSpec &spec) {
        return selectRoutineById(spec) + " AND r.\"id\" = " + Parameters(spec).variable("id");
    };
    return {
        {.name = "GetRoutine", .callerVariables = {"userId"}, .sql = byId, .answer = routineRowsAnswer},
        {.name = "GetRoutineWithExercises", .callerVariables = {"userId"}, .sql = byId, .answer = routineRowsAnswer},
        // Ids the caller may not read, or that name no routine, are left out; the rows come in the order asked.
        {.name = "GetRoutinesByIds",
         .callerVariables = {"userId"},
         .sql =
             [](const OperationSpec &spec) {
                 const std::string ids = Parameters(spec).variable("ids");
                 return selectRoutineById(spec) + " AND r.\"id\" IN (SELECT \"value\" FROM json_each(" + ids
                        + ")) ORDER BY (SELECT MIN(\"key\") FROM json_each(" + ids + ") WHERE \"value\" = r.\"id\")";
             },
         .answer = routineRowsAnswer},
        // The organisation's routines in one list, newest first.
        {.name = "ListRoutines",
         .sql =
             [](const OperationSpec &spec) {
                 return selectRoutines(spec) + " AND r.\"organizationId\" = " + Parameters(spec).variable("organizationId")
                        + " ORDER BY r.\"createdAt\" DESC, r.\"id\"";
             },
         .answer = routineRowsAnswer},
        libraryList("ListRoutinesPaginated", false),
        libraryList("SearchRoutinesPaginated", true),
        libraryCount("CountRoutines", false),
        libraryCount("CountRoutinesSearch", true),
        personalList("ListAssignedRoutines",
                     [](const std::string &user) {
                         return "EXISTS (SELECT 1 FROM \"routineAssignments\" a WHERE a.\"routineId\" = r.\"id\" AND "
                                "a.\"userId\" = " + user + ")";
                     }),
        personalList("ListCreatedRoutines", [](const std::string &user) { return "r.\"creatorUid\" = " + user; }),
    };
}

} // namespace movara::backend::dataconnect
