#include "backend/programs/exercise-pool.h"

namespace movara::backend::programs {

ExercisePool::ExercisePool(const Json &presets, const ProgramAnswers &answers) : m_equipment(answers.equipment)
{
    for (const Json &preset : presets)
        m_byId[preset.at("id").get<std::string>()] = preset;
    // Catalogue order decides which option comes first, so the ability lists follow the list, not the map.
    for (const Json &preset : presets) {
        const auto ability = preset.find("mainAbility");
        if (ability != preset.end() && ability->is_string())
            m_byAbility[ability->get<std::string>()].push_back(&m_byId.at(preset.at("id").get<std::string>()));
    }
}

const std::vector<const Json *> &ExercisePool::presetsOf(const std::string &ability) const
{
    static const std::vector<const Json *> none;
    const auto found = m_byAbility.find(ability);
    return found == m_byAbility.end() ? none : found->second;
}

std::vector<const Json *> ExercisePool::optionsOf(const std::string &ability) const
{
    std::vector<const Json *> options;
    for (const Json *preset : presetsOf(ability))
        if (isAvailable(*preset))
            options.push_back(preset);
    return options;
}

bool ExercisePool::isAvailable(const Json &preset) const
{
    const auto needed = preset.find("equipment");
    if (needed == preset.end() || !needed->is_array())
        return true;
    for (const Json &item : *needed)
        if (item.is_string() && !m_equipment.count(item.get<std::string>()))
            return false;
    return true;
}

} // namespace movara::backend::programs
