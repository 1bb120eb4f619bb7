#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One certification of the organisation's coaches.
class OrganizationCertificationItem {
public:
    std::string name;
    std::optional<std::string> institution;
    /// A text, not a number.
    std::optional<std::string> year;
    std::optional<std::string> imageUrl;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationCertificationItem> kFields;

    static OrganizationCertificationItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationCertificationItem &) const = default;
};

/// The certifications section of a landing page.
class OrganizationCertifications {
public:
    std::string title;
    std::vector<OrganizationCertificationItem> items;

    static OrganizationCertifications fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationCertifications &) const = default;
};

} // namespace movara
