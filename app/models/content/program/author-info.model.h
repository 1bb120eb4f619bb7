#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// The author block of a program page.
class AuthorInfo {
public:
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> description;
    std::optional<std::string> imageUrl;
    std::optional<std::string> instagram;
    std::optional<std::string> youtube;
    std::optional<std::string> facebook;

    /// The keys, in written order.
    static const json::FieldTable<AuthorInfo> kFields;

    static AuthorInfo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
