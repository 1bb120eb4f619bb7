#include "models/content/private-access.h"

#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

bool signedInUserSeesPrivate(const std::optional<std::string> &creatorId, const std::optional<std::string> &organizationId,
                             const std::optional<std::vector<std::string>> &assignedUserIds)
{
    const auto userId = services::signedInUserId();
    if (userId && userId == creatorId)
        return true;
    if (services::signedInUserIsAdmin())
        return true;
    const auto organization = services::currentOrganizationId();
    if (services::signedInUserIsCoach() && organization && organization == organizationId)
        return true;
    return userId && assignedUserIds
        && std::find(assignedUserIds->begin(), assignedUserIds->end(), *userId) != assignedUserIds->end();
}

} // namespace movara
