#pragma once

#include "models/app-theme.model.h"
#include "models/json.h"
#include "models/schedule/program-config-models/ability-category-tree.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A coaching organisation: its name, branding, public texts, creator, assessment forms, ability categories
/// and its place on the coaching map.
class Organization {
public:
    std::optional<std::string> name;
    /// The document reader replaces it with the document id.
    std::optional<std::string> id;
    std::optional<std::string> bannerUrl;
    std::optional<std::string> logoUrl;
    /// A single text, not a list.
    std::optional<std::string> descriptions;
    std::optional<std::vector<std::string>> tags;
    std::optional<AppTheme> theme;
    std::optional<std::string> creatorUid;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    /// Carried through unchanged; only objects are kept.
    std::optional<std::vector<Json>> assessmentForms;
    std::optional<std::vector<AbilityCategoryTree>> abilityCategories;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<std::string> address;
    /// Listed on the coaching map.
    std::optional<bool> isPublicOnMap;
    /// The organisation's text on the coaching map.
    std::optional<std::string> publicDescription;
    std::optional<bool> isPublicLandingPage;

    /// The keys, in written order.
    static const json::FieldTable<Organization> kFields;

    static Organization fromJson(const Json &j);
    Json toJson() const;

    /// A new organisation for the creation page: only the creation time and a copy of the given edition
    /// theme (callers pass the Ravelin edition's) named after the organisation.
    static Organization create(const AppTheme &editionTheme);

    bool operator==(const Organization &) const = default;
};

/// The stored "assessmentForms": the objects of a list, or of an object's values; anything else gives none.
/// An object without object values gives none, while an empty list stays an empty list.
std::optional<std::vector<Json>> assessmentFormsFromJson(const Json *value);

} // namespace movara
