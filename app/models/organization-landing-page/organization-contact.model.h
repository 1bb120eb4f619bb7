#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// Profile addresses of the organisation on social networks.
class OrganizationSocialLinks {
public:
    std::optional<std::string> instagram;
    std::optional<std::string> linkedin;
    std::optional<std::string> twitter;
    std::optional<std::string> facebook;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationSocialLinks> kFields;

    static OrganizationSocialLinks fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationSocialLinks &) const = default;
};

/// The contact details shown with the landing page header.
class OrganizationContact {
public:
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<OrganizationSocialLinks> socialLinks;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationContact> kFields;

    static OrganizationContact fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationContact &) const = default;
};

} // namespace movara
