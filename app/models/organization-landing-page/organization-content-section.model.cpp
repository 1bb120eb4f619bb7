#include "models/organization-landing-page/organization-content-section.model.h"

namespace movara {

const json::FieldTable<OrganizationContentSection> OrganizationContentSection::kFields = {
    json::required("id", &OrganizationContentSection::id),
    json::required("title", &OrganizationContentSection::title),
    json::field("subtitle", &OrganizationContentSection::subtitle),
    json::required("body", &OrganizationContentSection::body),
    json::field("imageUrl", &OrganizationContentSection::imageUrl)};

OrganizationContentSection OrganizationContentSection::fromJson(const Json &j)
{
    return json::fromFields<OrganizationContentSection>(j);
}

Json OrganizationContentSection::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
