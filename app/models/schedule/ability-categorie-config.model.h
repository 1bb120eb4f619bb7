#pragma once

#include "models/json.h"
#include "models/schedule/ability-config.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A category of a phase's abilities with its volume factor. Unknown keys are carried through.
class AbilityCategorieConfig {
public:
    std::optional<std::string> key;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<double> volumeMultiplier;
    std::optional<std::vector<AbilityConfig>> abilities;
    Json extras = Json::object();

    /// The keys, in written order.
    static const json::FieldTable<AbilityCategorieConfig> kFields;

    static AbilityCategorieConfig fromJson(const Json &j);
    Json toJson() const;

    /// The abilities' volumes added up, none counting 0; none without an abilities list.
    std::optional<int64_t> totalVolume() const;
    /// The abilities' weekly volumes added up, none counting 0; none without an abilities list.
    std::optional<double> totalWeeklyVolume() const;
    /// What the abilities that have a volume can take at most; the category's own total when that is larger,
    /// so a bar never shows less room than is already used. None without an abilities list.
    std::optional<int64_t> totalMaxVolume() const;
};

} // namespace movara
