#pragma once

#include "models/json.h"
#include "models/schedule/program-config-models/program-ability.model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

/// A category of a program's abilities. Unknown keys are carried through.
class ProgramAbilityCategory {
public:
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> key;
    std::optional<std::vector<ProgramAbility>> abilities;
    Json extras = Json::object();

    /// The keys, in written order.
    static const json::FieldTable<ProgramAbilityCategory> kFields;

    static ProgramAbilityCategory fromJson(const Json &j);
    Json toJson() const;

    /// The abilities' weekly volumes in the phase added up; none without an abilities list.
    std::optional<double> getTotalWeeklyVolume(std::string_view phaseKey) const;
    /// The abilities' most sets per week in the phase added up.
    double getTotalMaxVolume(std::string_view phaseKey) const;
    /// Keeps every ability's weekly volumes as they are now, so that an editor can share a changed total out
    /// in proportion to them.
    void setOriginalWeeklyVolume();
};

} // namespace movara
