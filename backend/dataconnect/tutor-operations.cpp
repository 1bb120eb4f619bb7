#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/content-assignments.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// A lecture is read by its creator, its assigned users, the coaches of its organisation and the
// administrators, and once published ("public") by the members of its organisation. The coaches (and the
// creator and the administrators) change it and its assignments.

const std::vector<NestedRows> kTutorNested{{"tutorAssignments_on_tutor", "tutorId", "userId"}};

std::string tutorReadable()
{
    return readableByCaller("t", kTutor.creatorColumn, kTutor.assignmentTable, kTutor.assignmentKey, kTutor.publication);
}

/// The organisation asked for narrows the lectures; none asked for leaves every lecture the caller may read.
std::string ofOrganization(const OperationSpec &spec)
{
    const std::string organization = Parameters(spec).variable("organizationId");
    return " AND (" + organization + " IS NULL OR t.\"organizationId\" = " + organization + ")";
}

std::string selectTutors(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "t", kTutorNested) + " FROM \"tutors\" t WHERE " + tutorReadable();
}

/// One lecture by id is also read by a client whose course lists it, as long as the lecture is of the
/// organisation the course and the client belong to: a coach cannot hand out another organisation's lectures
/// by naming them in a course. The computed parameter says whether such a course lists the lecture.
std::string tutorReadableById(const OperationSpec &spec)
{
    return "(" + tutorReadable() + " OR (" + Parameters(spec).computed() + " = 1 AND t.\"organizationId\" = "
           + Parameters::callerOrganization() + "))";
}

SqlValue lectureInCourse(const RelationalCaller &caller, const OperationVariables &values)
{
    // Coaches and administrators read the lecture on their own grounds; the look-up is the clients'.
    if (caller.isCoach || caller.isAdmin)
        return int64_t(0);
    const auto id = values.text("id");
    return int64_t(id && caller.organizationId && caller.hasLectureInCourse && caller.hasLectureInCourse(*id));
}

const std::string kTutorCount = "SELECT COUNT(*) FROM \"tutors\" t WHERE " + tutorReadable();

/// The pattern is bound with its inner "%" and "_" escaped; LIKE ignores the case of ASCII letters.
std::string titleMatches(const OperationSpec &spec, const std::string &variable)
{
    return " AND t.\"title\" LIKE " + Parameters(spec).variable(variable) + " ESCAPE '\\'";
}

/// Newest first unless an order is asked for.
std::string tutorPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "t", {{"orderByTitle", "title"}, {"orderByCreatedAt", "createdAt"}}, "t.\"createdAt\" DESC");
}

OperationDefinition tutorList(std::string name, bool search)
{
    return {.name = std::move(name),
            .callerVariables = {"userId"},
            .sql = [search](const OperationSpec &spec) {
                return selectTutors(spec) + ofOrganization(spec) + (search ? titleMatches(spec, "searchQuery") : "") + tutorPage(spec);
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = listAnswer};
}

OperationDefinition tutorCount(std::string name, bool search)
{
    return {.name = std::move(name),
            .callerVariables = {"userId"},
            .sql = [search](const OperationSpec &spec) {
                return kTutorCount + ofOrganization(spec) + (search ? titleMatches(spec, "searchQuery") : "");
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = countAnswer};
}

/// A lecture that exists and that the caller may not read.
std::string unreadableTutor(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"tutors\" t WHERE t.\"id\" = " + Parameters(spec).variable("id") + " AND NOT " + tutorReadableById(spec);
}

/// An existing lecture the caller may not change, or that the request would move to another organisation.
std::string tutorNotWritable(const OperationSpec &spec)
{
    const Parameters p(spec);
    return "SELECT 1 FROM \"tutors\" c WHERE c.\"id\" = " + p.variable("id") + " AND (NOT " + contentEditable(kTutor, "c")
           + " OR (" + p.isSet("organizationId") + " AND " + p.variable("organizationId") + " IS NOT c.\"organizationId\"))";
}

} // namespace

std::vector<OperationDefinition> tutorOperations()
{
    std::vector<OperationDefinition> operations{
        {.name = "GetTutor",
         .callerVariables = {"userId"},
         .sql = [](const OperationSpec &spec) {
             return "SELECT " + selectColumns(*spec.data[0].shape, "t", kTutorNested) + " FROM \"tutors\" t WHERE "
                    + tutorReadableById(spec) + " AND t.\"id\" = " + Parameters(spec).variable("id") + ofOrganization(spec);
         },
         .answer = listAnswer,
         .refusedIf = unreadableTutor,
         .computedForCaller = lectureInCourse},
        // The titles of one organisation's lectures the caller may read, without paging.
        {.name = "SearchTutors",
         .sql = [](const OperationSpec &spec) {
             return selectTutors(spec) + " AND t.\"organizationId\" = " + Parameters(spec).variable("organizationId")
                    + titleMatches(spec, "titleContains") + " ORDER BY t.\"title\" COLLATE NOCASE, t.\"id\"";
         },
         .likeVariables = {"titleContains"},
         .answer = listAnswer},
        tutorList("ListTutorsPaginated", false),
        tutorList("SearchTutorsPaginated", true),
        tutorCount("CountTutors", false),
        tutorCount("CountTutorsSearch", true),
        // A new lecture is written by a coach of the organisation it names (or an administrator) and is the
        // caller's whatever createdBy says; an existing one keeps its creator and its organisation.
        {.name = "UpsertTutor",
         .sql = [](const OperationSpec &spec) {
             const std::string insertAllowed = "(" + Parameters::callerIsAdmin() + " OR COALESCE("
                                               + Parameters(spec).variable("organizationId") + " = "
                                               + Parameters::callerCoachedOrganization() + ", 0))";
             return upsertSql(spec, {"tutors", kTutor.creatorColumn, insertAllowed, contentEditable(kTutor, "\"tutors\""), {}});
         },
         .answer = writtenKeyAnswer,
         .refusedIf = tutorNotWritable},
        // Its assignments go with it, in the same statement.
        {.name = "DeleteTutor",
         .sql = [](const OperationSpec &spec) {
             return "DELETE FROM \"tutors\" AS c WHERE c.\"id\" = " + Parameters(spec).variable("id") + " AND "
                    + contentEditable(kTutor, "c") + " RETURNING \"id\"";
         },
         .answer = keyOrNullAnswer,
         .refusedIf = contentNotEditable(kTutor, "id")},
        // The client sends this before it deletes the lecture. The assignments of a lecture that still exists
        // are removed with the lecture itself, so that a delete of the lecture that fails afterwards leaves it
        // as it was; only assignments whose lecture is already gone are removed here.
        {.name = "DeleteTutorAssignments",
         .sql = [](const OperationSpec &spec) {
             const std::string tutor = Parameters(spec).variable("tutorId");
             return "DELETE FROM \"tutorAssignments\" WHERE \"tutorId\" = " + tutor
                    + " AND NOT EXISTS (SELECT 1 FROM \"tutors\" WHERE \"id\" = " + tutor + ") RETURNING 1";
         },
         .answer = changedCountAnswer,
         .refusedIf = contentNotEditable(kTutor, "tutorId")},
    };
    for (auto &assignment : assignmentOperations(kTutor))
        operations.push_back(std::move(assignment));
    return operations;
}

} // namespace movara::backend::dataconnect
