#include "models/organization-landing-page/organization-landing-page.model.h"

namespace movara {

const json::FieldTable<OrganizationLandingPage> OrganizationLandingPage::kFields = {
    json::field("services", &OrganizationLandingPage::services),
    json::field("expertise", &OrganizationLandingPage::expertise),
    json::field("testimonials", &OrganizationLandingPage::testimonials),
    json::field("faqs", &OrganizationLandingPage::faqs),
    json::field("contact", &OrganizationLandingPage::contact),
    json::field("certifications", &OrganizationLandingPage::certifications),
    json::field("assessmentFormId", &OrganizationLandingPage::assessmentFormId),
    json::field("sectionOrder", &OrganizationLandingPage::sectionOrder),
    json::field("contentSections", &OrganizationLandingPage::contentSections),
    json::field("bannerSections", &OrganizationLandingPage::bannerSections),
    json::field("gallerySections", &OrganizationLandingPage::gallerySections),
    json::field("heroImageUrl", &OrganizationLandingPage::heroImageUrl)};

OrganizationLandingPage OrganizationLandingPage::fromJson(const Json &j)
{
    return json::fromFields<OrganizationLandingPage>(j);
}

Json OrganizationLandingPage::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
