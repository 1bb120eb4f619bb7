#include "models/organization-landing-page/organization-banner-section.model.h"

namespace movara {

OrganizationBannerSection OrganizationBannerSection::fromJson(const Json &j)
{
    return OrganizationBannerSection{json::reqString(j, "id"), json::optString(j, "imageUrl")};
}

Json OrganizationBannerSection::toJson() const
{
    Json j = {{"id", id}};
    json::put(j, "imageUrl", imageUrl);
    return j;
}

} // namespace movara
