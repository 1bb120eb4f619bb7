#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One price tier of the services section; carried unchanged by the editor.
class OrganizationServiceTier {
public:
    std::string name;
    std::string price;
    std::string period;
    std::string description;
    std::vector<std::string> features;
    std::string ctaText;
    std::string ctaLink;
    std::optional<bool> highlighted;

    static OrganizationServiceTier fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationServiceTier &) const = default;
};

/// The services section of a landing page: tiers and up to three linked products.
class OrganizationServices {
public:
    std::string title;
    std::string description;
    std::vector<OrganizationServiceTier> tiers;
    /// Ids of the organisation's products shown in the section.
    std::optional<std::vector<std::string>> productIds;

    static OrganizationServices fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationServices &) const = default;
};

} // namespace movara
