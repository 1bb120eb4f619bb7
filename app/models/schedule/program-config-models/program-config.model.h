#pragma once

#include "models/json.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The program-wide volume configuration of a schedule: every trained ability with its values per phase.
/// Unknown keys are carried through.
class ProgramConfig {
public:
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<double> ratio;
    std::optional<std::vector<ProgramAbilityCategory>> categories;
    /// Set by the editor's reset: the owner rebuilds the configuration from its defaults.
    std::optional<bool> resetToDefault;
    Json extras = Json::object();

    /// The keys, in written order.
    static const json::FieldTable<ProgramConfig> kFields;

    static ProgramConfig fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
