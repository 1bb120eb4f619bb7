#pragma once

#include "models/organization-landing-page/organization-landing-page.model.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::landing {

/// The order a landing page starts with when it has none of its own.
const std::vector<std::string> &defaultSectionOrder();
/// The page's own order when it has a non-empty one, else the default order.
std::vector<std::string> initialSectionOrder(const std::optional<OrganizationLandingPage> &page);

/// What a tile of the section list shows for a key; `known` is false for a key of no section, whose tile
/// stays empty and can be neither opened nor removed.
struct SectionTile {
    QString title;
    QString subtitle;
    QString icon;
    bool known = false;
};
SectionTile sectionTile(const std::optional<OrganizationLandingPage> &page, const std::string &key);

/// A choice of the add sheet: the single sections not on the page yet, then the three repeatable kinds.
struct SectionOption {
    std::string key;
    QString label;
    QString icon;
};
std::vector<SectionOption> addSectionOptions(const std::vector<std::string> &order);

/// Appends a blank record for a repeatable kind ("content", "banner", "gallery") under the id, creating the
/// page or its list where missing, and answers the record's key; a single key is answered unchanged.
std::string addBlankSection(std::optional<OrganizationLandingPage> &page, const std::string &optionKey,
                            const std::string &id);
/// Whether the page's data for the key is complete enough to show (blanks count as empty).
bool isSectionValid(const std::optional<OrganizationLandingPage> &page, const std::string &key);
/// Drops the record of an abandoned repeatable section; data of a single section stays.
void cleanUpSectionData(std::optional<OrganizationLandingPage> &page, const std::string &key);
/// Deletes a removed section's data: a single section's record, or the repeatable records of the key.
void removeSectionData(std::optional<OrganizationLandingPage> &page, const std::string &key);
/// Moves the key at `from` so that it lands before the key that stood at `to` (`to` may be the size).
void moveSection(std::vector<std::string> &order, int from, int to);

/// The first record of its list with the id; null without a page, a list or such a record.
OrganizationBannerSection *findBanner(std::optional<OrganizationLandingPage> &page, const std::string &id);
OrganizationContentSection *findContent(std::optional<OrganizationLandingPage> &page, const std::string &id);
OrganizationGallerySection *findGallery(std::optional<OrganizationLandingPage> &page, const std::string &id);

/// The editors' checks: the message of the first rule that fails, none when all hold.
std::optional<QString> validateBanner(const OrganizationBannerSection *banner);
std::optional<QString> validateContent(const OrganizationContentSection *content);
std::optional<QString> validateGallery(const OrganizationGallerySection *gallery);
std::optional<QString> validateCertifications(const std::optional<OrganizationLandingPage> &page);
std::optional<QString> validateTestimonials(const std::optional<OrganizationLandingPage> &page);
std::optional<QString> validateExpertise(const std::optional<OrganizationLandingPage> &page);
std::optional<QString> validateFaqs(const std::optional<OrganizationLandingPage> &page);

/// Blank when only spaces, tabs or line breaks.
bool isBlank(const std::string &text);
/// None for an empty text: how the optional fields of the editors store a cleared field.
std::optional<std::string> optionalText(const QString &text);
/// The part of a picked file's path after the last "/".
std::string pickedFileName(const std::string &path);

/// The public page's address: the site's base address, "/" and the organisation's id.
QString publicLandingAddress(const QString &baseAddress, const std::string &organizationId);

} // namespace movara::landing
