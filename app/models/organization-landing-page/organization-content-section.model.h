#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A free text section of a landing page; "content_" and its id name it in the section order.
class OrganizationContentSection {
public:
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    std::string body;
    std::optional<std::string> imageUrl;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationContentSection> kFields;

    static OrganizationContentSection fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationContentSection &) const = default;
};

} // namespace movara
