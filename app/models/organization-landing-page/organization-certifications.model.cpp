#include "models/organization-landing-page/organization-certifications.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

OrganizationCertificationItem OrganizationCertificationItem::fromJson(const Json &j)
{
    return OrganizationCertificationItem{json::reqString(j, "name"), json::optString(j, "institution"),
                                         json::optString(j, "year"), json::optString(j, "imageUrl")};
}

Json OrganizationCertificationItem::toJson() const
{
    Json j = {{"name", name}};
    json::put(j, "institution", institution);
    json::put(j, "year", year);
    json::put(j, "imageUrl", imageUrl);
    return j;
}

OrganizationCertifications OrganizationCertifications::fromJson(const Json &j)
{
    auto [title, items] = landing::readTitledSection<OrganizationCertificationItem>(j, "items");
    return OrganizationCertifications{std::move(title), std::move(items)};
}

Json OrganizationCertifications::toJson() const
{
    return landing::writeTitledSection(title, "items", items);
}

} // namespace movara
