#include "models/organization-landing-page/organization-contact.model.h"

namespace movara {

const json::FieldTable<OrganizationSocialLinks> OrganizationSocialLinks::kFields = {
    json::field("instagram", &OrganizationSocialLinks::instagram),
    json::field("linkedin", &OrganizationSocialLinks::linkedin),
    json::field("twitter", &OrganizationSocialLinks::twitter),
    json::field("facebook", &OrganizationSocialLinks::facebook)};

OrganizationSocialLinks OrganizationSocialLinks::fromJson(const Json &j)
{
    return json::fromFields<OrganizationSocialLinks>(j);
}

Json OrganizationSocialLinks::toJson() const
{
    return json::toFields(*this);
}

const json::FieldTable<OrganizationContact> OrganizationContact::kFields = {
    json::field("email", &OrganizationContact::email),
    json::field("phone", &OrganizationContact::phone),
    json::field("socialLinks", &OrganizationContact::socialLinks)};

OrganizationContact OrganizationContact::fromJson(const Json &j)
{
    return json::fromFields<OrganizationContact>(j);
}

Json OrganizationContact::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
