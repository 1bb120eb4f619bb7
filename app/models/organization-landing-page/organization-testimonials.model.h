#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One client's testimonial, with a portrait and a progress picture.
class OrganizationTestimonialItem {
public:
    std::string name;
    std::optional<std::string> role;
    std::string content;
    std::optional<std::string> imageUrl;
    std::optional<std::string> progressImageUrl;
    /// 1 to 5 in the editor.
    std::optional<int64_t> rating;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationTestimonialItem> kFields;

    static OrganizationTestimonialItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationTestimonialItem &) const = default;
};

/// The testimonials section of a landing page.
class OrganizationTestimonials {
public:
    std::string title;
    std::vector<OrganizationTestimonialItem> items;

    static OrganizationTestimonials fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationTestimonials &) const = default;
};

} // namespace movara
