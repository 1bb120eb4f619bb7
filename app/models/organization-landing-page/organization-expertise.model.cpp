#include "models/organization-landing-page/organization-expertise.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

const json::FieldTable<OrganizationExpertiseArea> OrganizationExpertiseArea::kFields = {
    json::required("name", &OrganizationExpertiseArea::name),
    json::required("description", &OrganizationExpertiseArea::description),
    json::field("icon", &OrganizationExpertiseArea::icon)};

OrganizationExpertiseArea OrganizationExpertiseArea::fromJson(const Json &j)
{
    return json::fromFields<OrganizationExpertiseArea>(j);
}

Json OrganizationExpertiseArea::toJson() const
{
    return json::toFields(*this);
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
