#include "models/organization-landing-page/organization-faqs.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

OrganizationFaqs OrganizationFaqs::fromJson(const Json &j)
{
    auto [title, items] = landing::readTitledSection<OrganizationFaqItem>(j, "items");
    return OrganizationFaqs{std::move(title), std::move(items)};
}

Json OrganizationFaqs::toJson() const
{
    return landing::writeTitledSection(title, "items", items);
}

} // namespace movara
