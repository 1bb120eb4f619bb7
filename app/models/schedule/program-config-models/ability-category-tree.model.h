#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An organisation's tree of ability categories.
class AbilityCategoryTree {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> description;
    /// Child categories, to any depth.
    std::optional<std::vector<AbilityCategoryTree>> subcategories;
    /// Ability keys in the category.
    std::optional<std::vector<std::string>> abilities;

    static AbilityCategoryTree fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const AbilityCategoryTree &) const = default;
};

} // namespace movara
