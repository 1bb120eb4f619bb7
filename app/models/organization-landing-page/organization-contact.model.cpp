#include "models/organization-landing-page/organization-contact.model.h"

namespace movara {

OrganizationSocialLinks OrganizationSocialLinks::fromJson(const Json &j)
{
    return OrganizationSocialLinks{json::optString(j, "instagram"), json::optString(j, "linkedin"),
                                   json::optString(j, "twitter"), json::optString(j, "facebook")};
}

Json OrganizationSocialLinks::toJson() const
{
    Json j = Json::object();
    json::put(j, "instagram", instagram);
    json::put(j, "linkedin", linkedin);
    json::put(j, "twitter", twitter);
    json::put(j, "facebook", facebook);
    return j;
}

OrganizationContact OrganizationContact::fromJson(const Json &j)
{
    return OrganizationContact{json::optString(j, "email"), json::optString(j, "phone"),
                               json::optRecord<OrganizationSocialLinks>(j, "socialLinks")};
}

Json OrganizationContact::toJson() const
{
    Json j = Json::object();
    json::put(j, "email", email);
    json::put(j, "phone", phone);
    json::putRecord(j, "socialLinks", socialLinks);
    return j;
}

} // namespace movara
