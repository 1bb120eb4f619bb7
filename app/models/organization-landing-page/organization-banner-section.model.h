#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A full-width image section of a landing page; "banner_" and its id name it in the section order.
class OrganizationBannerSection {
public:
    std::string id;
    std::optional<std::string> imageUrl;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationBannerSection> kFields;

    static OrganizationBannerSection fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationBannerSection &) const = default;
};

} // namespace movara
