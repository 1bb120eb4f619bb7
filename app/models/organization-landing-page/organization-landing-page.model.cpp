#include "models/organization-landing-page/organization-landing-page.model.h"

namespace movara {

OrganizationLandingPage OrganizationLandingPage::fromJson(const Json &j)
{
    OrganizationLandingPage p;
    p.services = json::optRecord<OrganizationServices>(j, "services");
    p.expertise = json::optRecord<OrganizationExpertise>(j, "expertise");
    p.testimonials = json::optRecord<OrganizationTestimonials>(j, "testimonials");
    p.faqs = json::optRecord<OrganizationFaqs>(j, "faqs");
    p.contact = json::optRecord<OrganizationContact>(j, "contact");
    p.certifications = json::optRecord<OrganizationCertifications>(j, "certifications");
    p.assessmentFormId = json::optString(j, "assessmentFormId");
    p.sectionOrder = json::optStringList(j, "sectionOrder");
    p.contentSections = json::optList<OrganizationContentSection>(j, "contentSections");
    p.bannerSections = json::optList<OrganizationBannerSection>(j, "bannerSections");
    p.gallerySections = json::optList<OrganizationGallerySection>(j, "gallerySections");
    p.heroImageUrl = json::optString(j, "heroImageUrl");
    return p;
}

Json OrganizationLandingPage::toJson() const
{
    Json j = Json::object();
    json::putRecord(j, "services", services);
    json::putRecord(j, "expertise", expertise);
    json::putRecord(j, "testimonials", testimonials);
    json::putRecord(j, "faqs", faqs);
    json::putRecord(j, "contact", contact);
    json::putRecord(j, "certifications", certifications);
    json::put(j, "assessmentFormId", assessmentFormId);
    json::put(j, "sectionOrder", sectionOrder);
    json::putList(j, "contentSections", contentSections);
    json::putList(j, "bannerSections", bannerSections);
    json::putList(j, "gallerySections", gallerySections);
    json::put(j, "heroImageUrl", heroImageUrl);
    return j;
}

} // namespace movara
