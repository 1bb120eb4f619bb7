#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// Templates are read by the members of their organisation and written by its coaches. A submission holds a
// person's answers: it is read and changed by the coaches of its organisation and by the member it was
// assigned to or who completed or submitted it, and nobody else.

std::string selectFormTemplates(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "t") + " FROM \"assessmentFormTemplates\" t WHERE t.\"organizationId\" = "
           + Parameters::callerOrganization();
}

std::string titleMatches(const OperationSpec &spec)
{
    return " AND t.\"title\" LIKE " + Parameters(spec).variable("searchQuery") + " ESCAPE '\\'";
}

std::string templateOfAnotherOrganization(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"assessmentFormTemplates\" WHERE \"id\" = " + Parameters(spec).variable("id")
           + " AND \"organizationId\" IS NOT " + Parameters::callerOrganization();
}

/// An existing template of an organisation the caller does not coach, or one the request would move.
std::string templateNotWritable(const OperationSpec &spec)
{
    const Parameters p(spec);
    return "SELECT 1 FROM \"assessmentFormTemplates\" WHERE \"id\" = " + p.variable("id") + " AND (\"organizationId\" IS NOT "
           + Parameters::callerCoachedOrganization() + " OR (" + p.isSet("organizationId") + " AND " + p.variable("organizationId")
           + " IS NOT \"organizationId\"))";
}

/// Never NULL, so that NOT of it means what it says.
std::string submissionAllowed(std::string_view alias)
{
    const std::string s(alias), uid = Parameters::callerUid();
    return "COALESCE(" + Parameters::callerIsAdmin() + " OR " + s + ".\"organizationId\" = " + Parameters::callerCoachedOrganization()
           + " OR (" + s + ".\"organizationId\" = " + Parameters::callerOrganization() + " AND (" + s + ".\"assignedTo\" = " + uid
           + " OR " + s + ".\"completedBy\" = " + uid + " OR " + s + ".\"submittedBy\" = " + uid + ")), 0)";
}

const std::string kOrganizationSubmissions = " FROM \"assessmentFormSubmissions\" s WHERE s.\"organizationId\" = "
                                             + Parameters::callerCoachedOrganization();

std::string selectSubmissions(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "s");
}

std::string submissionMatches(const OperationSpec &spec)
{
    const std::string q = Parameters(spec).variable("searchQuery");
    return " AND (s.\"title\" LIKE " + q + " ESCAPE '\\' OR s.\"name\" LIKE " + q + " ESCAPE '\\' OR s.\"email\" LIKE " + q
           + " ESCAPE '\\')";
}

/// Newest submission first unless an order is asked for.
std::string submissionPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "s", {{"orderBySubmittedAt", "submittedAt"}}, "s.\"submittedAt\" DESC");
}

std::string submissionOfAnotherOrganization(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"assessmentFormSubmissions\" WHERE \"id\" = " + Parameters(spec).variable("id")
           + " AND \"organizationId\" IS NOT " + Parameters::callerCoachedOrganization();
}

std::string submissionNotReadable(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"assessmentFormSubmissions\" s WHERE s.\"id\" = " + Parameters(spec).variable("id") + " AND NOT "
           + submissionAllowed("s");
}

/// An existing submission the caller may not change, or one the request would move to another organisation.
std::string submissionNotWritable(const OperationSpec &spec)
{
    const Parameters p(spec);
    return "SELECT 1 FROM \"assessmentFormSubmissions\" s WHERE s.\"id\" = " + p.variable("id") + " AND (NOT "
           + submissionAllowed("s") + " OR s.\"organizationId\" IS NOT " + p.variable("organizationId") + ")";
}

/// The time a submission was first written as completed; kept from then on.
DerivedColumn submittedAt(const OperationSpec &spec)
{
    const std::string completed = "CASE WHEN " + Parameters(spec).variable("status") + " = 'user_completed' THEN "
                                  + Parameters::now() + " END";
    return {"submittedAt", completed, "COALESCE(\"assessmentFormSubmissions\".\"submittedAt\", " + completed + ")"};
}

} // namespace

bool organizationHoldsSubmissionFrom(RelationalStore &store, const std::string &organizationId, const std::string &email)
{
    auto statement = store.database().prepared(
        "SELECT 1 FROM \"assessmentFormSubmissions\" WHERE \"organizationId\" = ? AND \"email\" = ? LIMIT 1");
    statement->bind(organizationId).bind(email);
    return statement->step();
}

std::vector<OperationDefinition> assessmentFormOperations()
{
    return {
        {.name = "ListAssessmentFormTemplates",
         .needsOrganization = true,
         .sql = [](const OperationSpec &spec) { return selectFormTemplates(spec) + " ORDER BY t.\"createdAt\" DESC, t.\"id\""; },
         .answer = listAnswer},
        {.name = "GetAssessmentFormTemplate",
         .needsOrganization = true,
         .sql = [](const OperationSpec &spec) { return selectFormTemplates(spec) + " AND t.\"id\" = " + Parameters(spec).variable("id"); },
         .answer = singleRowAnswer,
         .refusedIf = templateOfAnotherOrganization},
        {.name = "SearchAssessmentFormTemplatesPaginated",
         .needsOrganization = true,
         .sql =
             [](const OperationSpec &spec) {
                 const Parameters p(spec);
                 return selectFormTemplates(spec) + titleMatches(spec) + " ORDER BY t.\"title\" COLLATE NOCASE, t.\"id\" LIMIT "
                        + p.variable("limit") + " OFFSET " + p.variable("offset");
             },
         .likeVariables = {"searchQuery"},
         .answer = listAnswer},
        {.name = "CountAssessmentFormTemplatesSearch",
         .needsOrganization = true,
         .sql =
             [](const OperationSpec &spec) {
                 return "SELECT COUNT(*) FROM \"assessmentFormTemplates\" t WHERE t.\"organizationId\" = "
                        + Parameters::callerOrganization() + titleMatches(spec);
             },
         .likeVariables = {"searchQuery"},
         .answer = countAnswer},
        // A new template is the caller's whatever createdBy says.
        backOfficeOperation("UpsertAssessmentFormTemplate",
                            [](const OperationSpec &spec) {
                                const std::string coached = Parameters::callerCoachedOrganization();
                                return upsertSql(spec, {"assessmentFormTemplates", "createdBy",
                                                        Parameters(spec).variable("organizationId") + " = " + coached,
                                                        "\"assessmentFormTemplates\".\"organizationId\" = " + coached, {}});
                            },
                            writtenKeyAnswer, {}, templateNotWritable),

        // A member writes submissions in its own organisation, completed by itself and submitted by itself or
        // (for a coach) by a client it coaches; whoever assigned it and to whom are users of that organisation.
        {.name = "UpsertAssessmentFormSubmission",
         .callerVariables = {"completedBy"},
         .needsOrganization = true,
         .sql =
             [](const OperationSpec &spec) {
                 UpsertTarget target{"assessmentFormSubmissions", "", "1", submissionAllowed("\"assessmentFormSubmissions\""), {}};
                 target.derivedColumns.push_back(submittedAt(spec));
                 return upsertSql(spec, target);
             },
         .answer = writtenKeyAnswer,
         .clientVariables = {"submittedBy"},
         .refusedIf = submissionNotWritable,
         .memberVariables = {"assignedBy", "assignedTo"}},
        backOfficeOperation("DeleteAssessmentFormSubmission",
                            [](const OperationSpec &spec) {
                                return "DELETE FROM \"assessmentFormSubmissions\" WHERE \"id\" = " + Parameters(spec).variable("id")
                                       + " AND \"organizationId\" = " + Parameters::callerCoachedOrganization() + " RETURNING \"id\"";
                            },
                            keyOrNullAnswer, {}, submissionOfAnotherOrganization),
        {.name = "GetAssessmentFormSubmission",
         .needsOrganization = true,
         .sql =
             [](const OperationSpec &spec) {
                 return selectSubmissions(spec) + " FROM \"assessmentFormSubmissions\" s WHERE s.\"id\" = "
                        + Parameters(spec).variable("id") + " AND s.\"organizationId\" = " + Parameters::callerOrganization()
                        + " AND " + submissionAllowed("s");
             },
         .answer = singleRowAnswer,
         .refusedIf = submissionNotReadable},
        // A user's own submissions, or a client's in the organisation the caller coaches: the answers may
        // hold health data.
        {.name = "ListUserAssessmentFormSubmissions",
         .sql =
             [](const OperationSpec &spec) {
                 const std::string user = Parameters(spec).variable("userId");
                 return selectSubmissions(spec) + " FROM \"assessmentFormSubmissions\" s WHERE (s.\"assignedTo\" = " + user
                        + " OR s.\"completedBy\" = " + user + " OR s.\"submittedBy\" = " + user + ") AND (" + user + " = "
                        + Parameters::callerUid() + " OR " + Parameters::callerIsAdmin() + " OR COALESCE(s.\"organizationId\" = "
                        + Parameters::callerCoachedOrganization()
                        + ", 0)) ORDER BY s.\"submittedAt\" DESC, s.\"createdAt\" DESC, s.\"id\"";
             },
         .answer = listAnswer,
         .clientVariables = {"userId"}},
        backOfficeOperation("ListAssessmentFormSubmissionsPaginated",
                            [](const OperationSpec &spec) {
                                return selectSubmissions(spec) + kOrganizationSubmissions + submissionPage(spec);
                            },
                            listAnswer),
        backOfficeOperation("SearchAssessmentFormSubmissionsPaginated",
                            [](const OperationSpec &spec) {
                                return selectSubmissions(spec) + kOrganizationSubmissions + submissionMatches(spec)
                                       + submissionPage(spec);
                            },
                            listAnswer, {"searchQuery"}),
        // The organisation's kept number (see the store's schema): none for a caller that coaches none.
        backOfficeOperation("CountAssessmentFormSubmissions",
                            [](const OperationSpec &) {
                                return "SELECT COALESCE((SELECT \"count\" FROM \"assessmentFormSubmissionCounts\" WHERE "
                                       "\"organizationId\" = " + Parameters::callerCoachedOrganization() + "), 0)";
                            },
                            countAnswer),
        backOfficeOperation("CountAssessmentFormSubmissionsSearch",
                            [](const OperationSpec &spec) {
                                return "SELECT COUNT(*)" + kOrganizationSubmissions + submissionMatches(spec);
                            },
                            countAnswer, {"searchQuery"}),
    };
}

} // namespace movara::backend::dataconnect
