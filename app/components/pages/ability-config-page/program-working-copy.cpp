#include "components/pages/ability-config-page/program-working-copy.h"

#include <algorithm>
#include <optional>

namespace movara {

namespace {

template <typename Visit> void forEachProgramAbility(ProgramConfig &config, const Visit &visit)
{
    if (config.categories)
        for (auto &category : *config.categories)
            if (category.abilities)
                for (auto &ability : *category.abilities)
                    visit(ability);
}

/// A copy of the record whose abilities hold no options: the caller's are lent out while it is copied.
ProgramConfig copyWithoutOptions(ProgramConfig &caller)
{
    size_t count = 0;
    forEachProgramAbility(caller, [&count](const ProgramAbility &) { ++count; });
    std::vector<std::optional<std::vector<ExercisePreset>>> lent;
    lent.reserve(count);
    forEachProgramAbility(caller, [&lent](ProgramAbility &ability) { lent.push_back(std::exchange(ability.options, std::nullopt)); });
    ProgramConfig copy = caller;
    auto back = lent.begin();
    forEachProgramAbility(caller, [&back](ProgramAbility &ability) { ability.options = std::move(*back++); });
    return copy;
}

} // namespace

ProgramWorkingCopy::ProgramWorkingCopy(ProgramConfig &caller) : m_copy(copyWithoutOptions(caller))
{
    // The copy holds the caller's categories and abilities in the caller's order.
    if (!caller.categories)
        return;
    for (size_t c = 0; c < caller.categories->size(); ++c) {
        const auto &from = (*caller.categories)[c].abilities;
        auto &to = (*m_copy.categories)[c].abilities;
        if (from)
            for (size_t a = 0; a < from->size(); ++a)
                if ((*from)[a].options)
                    m_owed.emplace_back(&(*to)[a], &(*from)[a]);
    }
}

void ProgramWorkingCopy::bringOptions(const ProgramAbility &ability)
{
    const auto owed = std::find_if(m_owed.begin(), m_owed.end(), [&ability](const auto &entry) { return entry.first == &ability; });
    if (owed == m_owed.end())
        return;
    owed->first->options = owed->second->options;
    m_owed.erase(owed);
}

const ProgramConfig &ProgramWorkingCopy::whole()
{
    for (const auto &[copy, source] : m_owed)
        copy->options = source->options;
    m_owed.clear();
    return m_copy;
}

} // namespace movara
