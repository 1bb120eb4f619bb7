#include "models/organization-invitation.model.h"

namespace movara {

const json::FieldTable<OrganizationInvitation> OrganizationInvitation::kFields = {
    json::field("organizationId", &OrganizationInvitation::organizationId),
    json::field("organizationName", &OrganizationInvitation::organizationName),
    json::field("coachName", &OrganizationInvitation::coachName),
    json::field("createdAt", &OrganizationInvitation::createdAt)};

OrganizationInvitation OrganizationInvitation::fromJson(const Json &j)
{
    return json::fromFields<OrganizationInvitation>(j);
}

} // namespace movara
