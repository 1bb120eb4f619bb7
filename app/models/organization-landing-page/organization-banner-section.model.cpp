#include "models/organization-landing-page/organization-banner-section.model.h"

namespace movara {

const json::FieldTable<OrganizationBannerSection> OrganizationBannerSection::kFields = {
    json::required("id", &OrganizationBannerSection::id),
    json::field("imageUrl", &OrganizationBannerSection::imageUrl)};

OrganizationBannerSection OrganizationBannerSection::fromJson(const Json &j)
{
    return json::fromFields<OrganizationBannerSection>(j);
}

Json OrganizationBannerSection::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
