#include "backend/dataconnect/domain-operations.h"

#include "backend/backend-error.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/timestamp-text.h"

namespace movara::backend::dataconnect {

OperationDefinition backOfficeOperation(std::string name, std::function<std::string(const OperationSpec &)> sql,
                                        OperationAnswer answer, std::vector<std::string> likeVariables,
                                        std::function<std::string(const OperationSpec &)> refusedIf)
{
    OperationDefinition definition{std::move(name), {}, true, std::move(sql), std::move(likeVariables), {}, std::move(answer)};
    definition.refusedIf = std::move(refusedIf);
    definition.needsCoach = true;
    return definition;
}

namespace {

// Which members each list takes. Clients are the members who are neither coaches nor archived; coaches are
// listed whether archived or not; the archive holds every archived member.
struct MemberList {
    const char *name;
    const char *filter;
    /// The table that keeps the list's number per organisation (see the store's schema), or none.
    const char *keptCount = nullptr;
};
const MemberList kClients{"Users", "COALESCE(u.\"isCoach\", 0) = 0 AND COALESCE(u.\"isArchived\", 0) = 0", "clientCounts"};
const MemberList kCoaches{"Coaches", "u.\"isCoach\" = 1"};
const MemberList kArchived{"ArchivedUsers", "u.\"isArchived\" = 1"};

std::string members(const MemberList &list)
{
    // The organisation the caller coaches, never the one a request names: the two were checked to agree.
    return " FROM \"users\" u WHERE u.\"organizationId\" = " + Parameters::callerCoachedOrganization() + " AND " + list.filter;
}

std::string matchesSearch(const OperationSpec &spec)
{
    const std::string q = Parameters(spec).variable("searchQuery");
    return " AND (u.\"username\" LIKE " + q + " ESCAPE '\\' OR u.\"email\" LIKE " + q + " ESCAPE '\\')";
}

std::string userPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "u", {{"orderByUsername", "username"}}, "u.\"username\" COLLATE NOCASE");
}

std::string userSelected(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "u");
}

void addLists(std::vector<OperationDefinition> &out, const MemberList &list)
{
    const std::string n = list.name;
    out.push_back(backOfficeOperation("List" + n + "Paginated", [list](const OperationSpec &spec) {
        return userSelected(spec) + members(list) + userPage(spec);
    }, listAnswer));
    out.push_back(backOfficeOperation("Search" + n + "Paginated", [list](const OperationSpec &spec) {
        return userSelected(spec) + members(list) + matchesSearch(spec) + userPage(spec);
    }, listAnswer, {"searchQuery"}));
    // A kept number is one lookup of the organisation the caller coaches: none for a caller that coaches none.
    out.push_back(backOfficeOperation("Count" + n, [list](const OperationSpec &) {
        if (list.keptCount)
            return "SELECT COALESCE((SELECT \"count\" FROM \"" + std::string(list.keptCount) + "\" WHERE \"organizationId\" = "
                   + Parameters::callerCoachedOrganization() + "), 0)";
        return "SELECT COUNT(*)" + members(list);
    }, countAnswer));
    out.push_back(backOfficeOperation("Count" + n + "Search", [list](const OperationSpec &spec) {
        return "SELECT COUNT(*)" + members(list) + matchesSearch(spec);
    }, countAnswer, {"searchQuery"}));
}

/// A member of another organisation is refused, so that a coach learns nothing of who exists elsewhere
/// beyond that it may not touch them.
std::string memberOfAnotherOrganization(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"users\" WHERE \"id\" = " + Parameters(spec).variable("id") + " AND \"organizationId\" IS NOT "
           + Parameters::callerCoachedOrganization();
}

OperationDefinition setArchived(const std::string &name, bool archived)
{
    return backOfficeOperation(name, [archived](const OperationSpec &spec) {
        return std::string("UPDATE \"users\" SET \"isArchived\" = ") + (archived ? "1" : "0") + ", \"updateDate\" = "
               + Parameters::now() + " WHERE \"id\" = " + Parameters(spec).variable("id") + " AND \"organizationId\" = "
               + Parameters::callerCoachedOrganization() + " RETURNING \"id\"";
    }, keyOrNullAnswer, {}, memberOfAnotherOrganization);
}

} // namespace

std::vector<OperationDefinition> userOperations()
{
    std::vector<OperationDefinition> out;
    for (const MemberList &list : {kClients, kCoaches, kArchived})
        addLists(out, list);
    // Stored times are in one form, so the cut-off is brought into it and compared as text, along the index.
    OperationDefinition signedUp = backOfficeOperation("CountUsersSignedUpAfter", [](const OperationSpec &spec) {
        return "SELECT COUNT(*)" + members(kClients) + " AND u.\"signupDate\" > " + Parameters(spec).computed();
    }, countAnswer);
    signedUp.computed = [](const OperationVariables &variables) -> SqlValue {
        const auto instant = epochMillisOf(variables.text("afterDate").value_or(""));
        if (!instant)
            throw BackendError("invalid-argument", "CountUsersSignedUpAfter: afterDate is no valid instant");
        return timestampText(*instant);
    };
    out.push_back(std::move(signedUp));
    out.push_back(setArchived("ArchiveUser", true));
    out.push_back(setArchived("UnarchiveUser", false));
    return out;
}

} // namespace movara::backend::dataconnect
