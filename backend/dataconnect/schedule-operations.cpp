#include "backend/dataconnect/domain-operations.h"

#include "backend/catalogue/catalogue-owner.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// A schedule is read by its owner, its creator and the coaches of its organisation, a template without owner
// also by the organisation's members, and the catalogue's templates by everyone; it is changed by its owner,
// its creator and the coaches. The catalogue's rows are created by the back end alone (a new row is always its
// caller's creation), so no caller's template passes for one of them.

std::string scheduleEditable(std::string_view alias)
{
    const std::string a(alias);
    return "(" + editableByCaller(alias, "creatorUid") + " OR " + a + ".\"uid\" = " + Parameters::callerUid() + ")";
}

std::string scheduleReadable()
{
    return "(" + scheduleEditable("s") + " OR (s.\"uid\" IS NULL AND s.\"isTemplate\" = 1 AND (s.\"organizationId\" = "
           + Parameters::callerOrganization() + " OR s.\"creatorUid\" = '" + catalogue::kCatalogueOwnerUid + "')))";
}

std::string selectSchedules(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "s") + " FROM \"schedules\" s WHERE " + scheduleReadable();
}

const std::string kScheduleCount = "SELECT COUNT(*) FROM \"schedules\" s WHERE " + scheduleReadable();

/// The schedules of the caller's organisation (the organisation variable, when sent, was checked to be it).
std::string inCallerOrganization()
{
    return " AND s.\"organizationId\" = " + Parameters::callerOrganization();
}

/// The title holds the text between the pattern's outer "%"; what the user typed matches literally.
std::string scheduleMatchesSearch(const OperationSpec &spec)
{
    return " AND s.\"title\" LIKE " + Parameters(spec).variable("searchQuery") + " ESCAPE '\\'";
}

const std::string kWithoutEmbedding = " AND s.\"embeddingText\" IS NULL";
const std::string kTemplates = " AND s.\"isTemplate\" = 1";

/// Newest first unless an order is asked for.
std::string schedulePage(const OperationSpec &spec)
{
    std::vector<std::pair<std::string, std::string>> order;
    for (const FieldSpec &variable : spec.variables) {
        if (variable.name == "orderByTitle")
            order.emplace_back(variable.name, "title");
        else if (variable.name == "orderByCreatedAt")
            order.emplace_back(variable.name, "createdAt");
    }
    return pageOf(Parameters(spec), "s", order, "s.\"createdAt\" DESC");
}

OperationDefinition scheduleList(std::string name, std::string filter, bool search = false)
{
    return {.name = std::move(name),
            .needsOrganization = true,
            .sql = [filter, search](const OperationSpec &spec) {
                return selectSchedules(spec) + inCallerOrganization() + filter + (search ? scheduleMatchesSearch(spec) : "")
                       + schedulePage(spec);
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = listAnswer};
}

OperationDefinition scheduleCount(std::string name, std::string filter, bool search = false)
{
    return {.name = std::move(name),
            .needsOrganization = true,
            .sql = [filter, search](const OperationSpec &spec) {
                return kScheduleCount + inCallerOrganization() + filter + (search ? scheduleMatchesSearch(spec) : "");
            },
            .likeVariables = search ? std::vector<std::string>{"searchQuery"} : std::vector<std::string>{},
            .answer = countAnswer};
}

/// A schedule belongs to the caller's organisation and to the caller or a client the caller coaches; a new one
/// is the caller's creation whatever creatorUid says.
OperationDefinition scheduleUpsert(std::string name)
{
    return {.name = std::move(name),
            .needsOrganization = true,
            .sql =
                [](const OperationSpec &spec) {
                    return upsertSql(spec, {"schedules", "creatorUid", Parameters(spec).variable("organizationId") + " IS NOT NULL",
                                            scheduleEditable("\"schedules\""), {}});
                },
            .answer = writtenKeyAnswer,
            .clientVariables = {"uid"}};
}

} // namespace

std::vector<OperationDefinition> scheduleOperations()
{
    return {
        {.name = "GetScheduleWithPhases",
         .sql = [](const OperationSpec &spec) { return selectSchedules(spec) + " AND s.\"id\" = " + Parameters(spec).variable("id"); },
         .answer = listAnswer},
        // The rights decide, not the creatorUid sent (which may be empty).
        {.name = "DeleteSchedule",
         .sql =
             [](const OperationSpec &spec) {
                 return "DELETE FROM \"schedules\" AS s WHERE s.\"id\" = " + Parameters(spec).variable("id") + " AND "
                        + scheduleEditable("s") + " RETURNING \"id\"";
             },
         .answer = keyOrNullAnswer,
         .refusedIf =
             [](const OperationSpec &spec) {
                 return "SELECT 1 FROM \"schedules\" s WHERE s.\"id\" = " + Parameters(spec).variable("id") + " AND NOT "
                        + scheduleEditable("s");
             }},
        scheduleUpsert("UpsertSchedule"),
        scheduleUpsert("UpsertScheduleWithEmbeddingUser"),
        scheduleList("ListSchedulesWithoutEmbedding", kWithoutEmbedding),
        scheduleCount("CountSchedulesWithoutEmbedding", kWithoutEmbedding),
        // A template's clients are listed to the organisation that runs them, never across organisations; a
        // caller of no organisation gets none.
        {.name = "ListSchedulesByTemplate",
         .sql =
             [](const OperationSpec &spec) {
                 return selectSchedules(spec) + inCallerOrganization() + " AND s.\"templateId\" = "
                        + Parameters(spec).variable("templateId") + " ORDER BY s.\"createdAt\" DESC, s.\"id\"";
             },
         .answer = listAnswer},
        scheduleList("ListOrgSchedulesPaginated", ""),
        scheduleList("SearchOrgSchedulesPaginated", "", true),
        scheduleCount("CountOrgSchedules", ""),
        scheduleCount("CountOrgSchedulesSearch", "", true),
        scheduleList("ListTemplateSchedulesPaginated", kTemplates),
        scheduleCount("CountTemplateSchedules", kTemplates),
    };
}

} // namespace movara::backend::dataconnect
