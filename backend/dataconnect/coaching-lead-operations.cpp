#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"

namespace movara::backend::dataconnect {

namespace {

const std::string kLeads = " FROM \"coachingLeads\" l WHERE l.\"organizationId\" = " + Parameters::callerCoachedOrganization();

std::string matchesSearch(const OperationSpec &spec)
{
    const std::string q = Parameters(spec).variable("searchQuery");
    return " AND (l.\"email\" LIKE " + q + " ESCAPE '\\' OR l.\"message\" LIKE " + q + " ESCAPE '\\' OR l.\"type\" LIKE " + q
           + " ESCAPE '\\')";
}

std::string leadPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "l", {{"orderByCreatedAt", "createdAt"}}, "l.\"createdAt\" DESC");
}

std::string leadSelected(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "l");
}

} // namespace

std::vector<OperationDefinition> coachingLeadOperations()
{
    return {
        backOfficeOperation("ListCoachingLeadsPaginated",
                            [](const OperationSpec &spec) { return leadSelected(spec) + kLeads + leadPage(spec); }, listAnswer),
        backOfficeOperation("SearchCoachingLeadsPaginated",
                            [](const OperationSpec &spec) { return leadSelected(spec) + kLeads + matchesSearch(spec) + leadPage(spec); },
                            listAnswer, {"searchQuery"}),
        backOfficeOperation("CountCoachingLeads", [](const OperationSpec &) { return "SELECT COUNT(*)" + kLeads; }, countAnswer),
        backOfficeOperation("CountCoachingLeadsSearch",
                            [](const OperationSpec &spec) { return "SELECT COUNT(*)" + kLeads + matchesSearch(spec); },
                            countAnswer, {"searchQuery"}),
        backOfficeOperation(
            "DeleteCoachingLead",
            [](const OperationSpec &spec) {
                return "DELETE FROM \"coachingLeads\" WHERE \"id\" = " + Parameters(spec).variable("id")
                       + " AND \"organizationId\" = " + Parameters::callerCoachedOrganization() + " RETURNING \"id\"";
            },
            keyOrNullAnswer, {},
            [](const OperationSpec &spec) {
                return "SELECT 1 FROM \"coachingLeads\" WHERE \"id\" = " + Parameters(spec).variable("id")
                       + " AND \"organizationId\" IS NOT " + Parameters::callerCoachedOrganization();
            }),
    };
}

} // namespace movara::backend::dataconnect
