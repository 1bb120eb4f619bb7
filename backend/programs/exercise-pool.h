#pragma once

#include "backend/json.h"
#include "backend/programs/program-answers.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace movara::backend::programs {

/// The catalogue's exercise presets by the ability they train ("mainAbility"), and which of them the
/// athlete's equipment allows.
class ExercisePool {
public:
    ExercisePool(const Json &presets, const ProgramAnswers &answers);

    /// Every preset of the ability, in catalogue order.
    const std::vector<const Json *> &presetsOf(const std::string &ability) const;
    /// The presets of the ability that the equipment allows, in catalogue order.
    std::vector<const Json *> optionsOf(const std::string &ability) const;
    bool isAvailable(const Json &preset) const;
    bool hasAny(const std::string &ability) const { return !optionsOf(ability).empty(); }
    /// The catalogue's presets by id, as the catalogue's exercise writer reads them.
    const std::map<std::string, Json, std::less<>> &presetsById() const { return m_byId; }

private:
    std::map<std::string, Json, std::less<>> m_byId;
    std::map<std::string, std::vector<const Json *>> m_byAbility;
    std::set<std::string> m_equipment;
};

} // namespace movara::backend::programs
