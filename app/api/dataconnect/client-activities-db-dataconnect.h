#pragma once

// The activity feed of the selected organisation in the relational database, newest first, 50 to a page:
// whole, for one client, for some activity types, or both.

#include "api/dataconnect/_base.h"
#include "models/client-activity.model.h"

#include <QFuture>

#include <cstdint>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// The page size of the feed.
constexpr int64_t kClientActivitiesPage = 50;

QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesPaginatedDataConnect(int64_t offset);
QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByUserPaginatedDataConnect(const std::string &userId,
                                                                                         int64_t offset);
QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByTypesPaginatedDataConnect(
    const std::vector<std::string> &activityTypes, int64_t offset);
QFuture<PaginatedResult<ClientActivity>> fetchClientActivitiesByTypesAndUserPaginatedDataConnect(
    const std::vector<std::string> &activityTypes, const std::string &userId, int64_t offset);

/// An activity row as the activity model, its metadata text decoded; a metadata text that is no JSON object
/// fails the mapping.
ClientActivity mapActivityFromDataConnect(const Json &row);

} // namespace movara::dataconnect
