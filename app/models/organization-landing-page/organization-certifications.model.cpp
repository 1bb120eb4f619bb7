#include "models/organization-landing-page/organization-certifications.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

const json::FieldTable<OrganizationCertificationItem> OrganizationCertificationItem::kFields = {
    json::required("name", &OrganizationCertificationItem::name),
    json::field("institution", &OrganizationCertificationItem::institution),
    json::field("year", &OrganizationCertificationItem::year),
    json::field("imageUrl", &OrganizationCertificationItem::imageUrl)};

OrganizationCertificationItem OrganizationCertificationItem::fromJson(const Json &j)
{
    return json::fromFields<OrganizationCertificationItem>(j);
}

Json OrganizationCertificationItem::toJson() const
{
    return json::toFields(*this);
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
