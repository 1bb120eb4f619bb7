#include "api/dataconnect/client-activities-db-dataconnect.h"

#include "api/dataconnect/row-fields.h"
#include "generated/dataconnect/count_client_activities.h"
#include "generated/dataconnect/count_client_activities_by_types.h"
#include "generated/dataconnect/count_client_activities_by_types_and_user.h"
#include "generated/dataconnect/count_client_activities_by_user.h"
#include "generated/dataconnect/list_client_activities_by_types_and_user_paginated.h"
#include "generated/dataconnect/list_client_activities_by_types_paginated.h"
#include "generated/dataconnect/list_client_activities_by_user_paginated.h"
#include "generated/dataconnect/list_client_activities_paginated.h"

#include <stdexcept>

namespace movara::dataconnect {

namespace {

std::string listText(const std::vector<std::string> &texts)
{
    return "[" + joinTexts(texts, ", ") + "]";
}

template <typename PageBuilder, typename CountBuilder>
QFuture<PaginatedResult<ClientActivity>> readActivities(const std::string &firstLine, const std::string &severe,
                                                        int64_t offset, PageBuilder page, CountBuilder count)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<ClientActivity>());
    const std::string org = *scope.organizationId;
    return readPage<ClientActivity>({firstLine, "Activities fetched: ", "Count fetched", severe, "Query timed out", "Count query timed out"},
                                    offset, [=] { return page(org); }, [=] { return count(org); },
                                    [](const auto &data) -> const auto & { return data.clientActivities; },
                                    mapActivityFromDataConnect);
}

std::string pageText(int64_t offset)
{
    return "limit=" + std::to_string(kClientActivitiesPage) + ", offset=" + std::to_string(offset);
}

} // namespace

ClientActivity mapActivityFromDataConnect(const Json &row)
{
    ClientActivity activity;
    activity.id = rowText(row, "id");
    activity.activityType = rowText(row, "activityType");
    activity.title = rowText(row, "title");
    activity.description = rowText(row, "description");
    activity.userId = rowText(row, "userId");
    activity.workoutId = rowText(row, "workoutId");
    activity.routineId = rowText(row, "routineId");
    activity.programId = rowText(row, "programId");
    if (const auto metadata = rowText(row, "metadata")) {
        Json decoded = Json::parse(*metadata);
        if (!decoded.is_object())
            throw std::runtime_error("The metadata of activity " + activity.id.value_or("") + " is no JSON object");
        activity.metadata = std::move(decoded);
    }
    activity.organizationId = rowText(row, "organizationId");
    activity.createdAt = rowMillis(row, "createdAt");
    activity.seenAt = rowMillis(row, "seenAt");
    activity.seenBy = rowText(row, "seenBy");
    return activity;
}

QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesPaginatedDataConnect(int64_t offset)
{
    return readActivities(
        "Fetching client activities: " + pageText(offset), "Error fetching paginated client activities from Data Connect",
        offset, [=](const std::string &org) { return connector().listClientActivitiesPaginated(org, offset); },
        [](const std::string &org) { return connector().countClientActivities(org); });
}

QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByUserPaginatedDataConnect(const std::string &userId,
                                                                                         int64_t offset)
{
    return readActivities(
        "Fetching activities by user: userId=" + userId + ", " + pageText(offset),
        "Error fetching activities by user from Data Connect", offset,
        [=](const std::string &org) { return connector().listClientActivitiesByUserPaginated(org, userId, offset); },
        [=](const std::string &org) { return connector().countClientActivitiesByUser(org, userId); });
}

QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByTypesPaginatedDataConnect(
    const std::vector<std::string> &activityTypes, int64_t offset)
{
    return readActivities(
        "Fetching activities by types: types=" + listText(activityTypes) + ", " + pageText(offset),
        "Error fetching activities by types from Data Connect", offset,
        [=](const std::string &org) { return connector().listClientActivitiesByTypesPaginated(org, activityTypes, offset); },
        [=](const std::string &org) { return connector().countClientActivitiesByTypes(org, activityTypes); });
}

QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByTypesAndUserPaginatedDataConnect(
    const std::vector<std::string> &activityTypes, const std::string &userId, int64_t offset)
{
    return readActivities(
        "Fetching activities by types and user: types=" + listText(activityTypes) + ", userId=" + userId + ", "
            + pageText(offset),
        "Error fetching activities by types and user from Data Connect", offset,
        [=](const std::string &org) {
            return connector().listClientActivitiesByTypesAndUserPaginated(org, activityTypes, userId, offset);
        },
        [=](const std::string &org) { return connector().countClientActivitiesByTypesAndUser(org, activityTypes, userId); });
}

} // namespace movara::dataconnect
