#pragma once

#include "models/json.h"
#include "models/schedule/ability-categorie-config.model.h"
#include "models/schedule/ability-config.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// How one phase shares its training volume out between the trained abilities. Unknown keys are carried
/// through.
class AbilityConfigGroup {
public:
    std::optional<std::string> key;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<double> ratio;
    std::optional<std::vector<AbilityCategorieConfig>> categories;
    /// Abilities outside any category.
    std::optional<std::vector<AbilityConfig>> abilities;
    /// The weeks that the phase's volume totals cover.
    std::optional<int64_t> weekCount;
    Json extras = Json::object();

    /// The group of a new blank phase: an empty abilities list and nothing else.
    static AbilityConfigGroup blank();
    /// The keys, in written order.
    static const json::FieldTable<AbilityConfigGroup> kFields;

    /// Also gives the abilities of every category the group's weekCount.
    static AbilityConfigGroup fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
