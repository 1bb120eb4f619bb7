#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One area of expertise with an optional icon name.
class OrganizationExpertiseArea {
public:
    std::string name;
    std::string description;
    std::optional<std::string> icon;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationExpertiseArea> kFields;

    static OrganizationExpertiseArea fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationExpertiseArea &) const = default;
};

/// The expertise section of a landing page.
class OrganizationExpertise {
public:
    std::string title;
    std::vector<OrganizationExpertiseArea> areas;

    static OrganizationExpertise fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationExpertise &) const = default;
};

} // namespace movara
