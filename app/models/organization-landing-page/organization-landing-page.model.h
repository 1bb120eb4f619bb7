#pragma once

#include "models/json.h"
#include "models/organization-landing-page/organization-banner-section.model.h"
#include "models/organization-landing-page/organization-certifications.model.h"
#include "models/organization-landing-page/organization-contact.model.h"
#include "models/organization-landing-page/organization-content-section.model.h"
#include "models/organization-landing-page/organization-expertise.model.h"
#include "models/organization-landing-page/organization-faqs.model.h"
#include "models/organization-landing-page/organization-gallery-section.model.h"
#include "models/organization-landing-page/organization-services.model.h"
#include "models/organization-landing-page/organization-testimonials.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The content of an organisation's public landing page, stored whole as one document.
class OrganizationLandingPage {
public:
    std::optional<OrganizationServices> services;
    std::optional<OrganizationExpertise> expertise;
    std::optional<OrganizationTestimonials> testimonials;
    std::optional<OrganizationFaqs> faqs;
    std::optional<OrganizationContact> contact;
    std::optional<OrganizationCertifications> certifications;
    /// The assessment form template that visitors fill to get in touch.
    std::optional<std::string> assessmentFormId;
    /// Section keys in display order: "services", "expertise", "testimonials", "faqs", "certifications", and
    /// "content_", "banner_" or "gallery_" followed by a section id. Not checked against the sections.
    std::optional<std::vector<std::string>> sectionOrder;
    std::optional<std::vector<OrganizationContentSection>> contentSections;
    std::optional<std::vector<OrganizationBannerSection>> bannerSections;
    std::optional<std::vector<OrganizationGallerySection>> gallerySections;
    /// Shown beside the organisation's details when the organisation has no location.
    std::optional<std::string> heroImageUrl;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationLandingPage> kFields;

    static OrganizationLandingPage fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationLandingPage &) const = default;
};

} // namespace movara
