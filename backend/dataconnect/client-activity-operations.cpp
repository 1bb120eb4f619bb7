#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"

namespace movara::backend::dataconnect {

namespace {

/// The activities of the organisation the caller coaches, narrowed by whichever filters the operation takes.
std::string activities(const OperationSpec &spec)
{
    const Parameters p(spec);
    std::string sql = " FROM \"clientActivities\" a WHERE a.\"organizationId\" = " + Parameters::callerCoachedOrganization();
    for (const FieldSpec &variable : spec.variables) {
        if (variable.name == "userId")
            sql += " AND a.\"userId\" = " + p.variable("userId");
        else if (variable.name == "activityTypes")
            sql += " AND a.\"activityType\" IN (SELECT value FROM json_each(" + p.variable("activityTypes") + "))";
    }
    return sql;
}

} // namespace

std::vector<OperationDefinition> clientActivityOperations()
{
    std::vector<OperationDefinition> out;
    for (const std::string filter : {"", "ByUser", "ByTypes", "ByTypesAndUser"}) {
        // Newest first, the feed's order.
        out.push_back(backOfficeOperation("ListClientActivities" + filter + "Paginated", [](const OperationSpec &spec) {
            return "SELECT " + selectColumns(*spec.data[0].shape, "a") + activities(spec)
                   + " ORDER BY a.\"createdAt\" DESC, a.\"id\" DESC LIMIT " + Parameters(spec).variable("limit") + " OFFSET "
                   + Parameters(spec).variable("offset");
        }, listAnswer));
        out.push_back(backOfficeOperation("CountClientActivities" + filter, [](const OperationSpec &spec) {
            return "SELECT COUNT(*)" + activities(spec);
        }, countAnswer));
    }
    return out;
}

} // namespace movara::backend::dataconnect
