#include "models/organization-landing-page/organization-expertise.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

OrganizationExpertiseArea OrganizationExpertiseArea::fromJson(const Json &j)
{
    return OrganizationExpertiseArea{json::reqString(j, "name"), json::reqString(j, "description"),
                                     json::optString(j, "icon")};
}

Json OrganizationExpertiseArea::toJson() const
{
    Json j = {{"name", name}, {"description", description}};
    json::put(j, "icon", icon);
    return j;
}

OrganizationExpertise OrganizationExpertise::fromJson(const Json &j)
{
    auto [title, areas] = landing::readTitledSection<OrganizationExpertiseArea>(j, "areas");
    return OrganizationExpertise{std::move(title), std::move(areas)};
}

Json OrganizationExpertise::toJson() const
{
    return landing::writeTitledSection(title, "areas", areas);
}

} // namespace movara
