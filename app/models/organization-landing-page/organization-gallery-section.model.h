#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One picture of a gallery section.
class OrganizationGalleryImage {
public:
    std::string url;
    std::optional<std::string> subtitle;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationGalleryImage> kFields;

    static OrganizationGalleryImage fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationGalleryImage &) const = default;
};

/// An image gallery section of a landing page; "gallery_" and its id name it in the section order.
class OrganizationGallerySection {
public:
    std::string id;
    std::optional<std::string> title;
    std::vector<OrganizationGalleryImage> images;

    static OrganizationGallerySection fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationGallerySection &) const = default;
};

} // namespace movara
