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

/// What an ability lends out while the record is copied: its own editors' parts, which the copy takes
/// later, and its opening volumes, which the copy takes afresh.
struct LentParts {
    std::optional<std::vector<ExercisePreset>> options;
    std::optional<PhaseMap<ExercisePrescription>> prescription;
    PhaseMap<double> originalWeeklyVolume;
};

ProgramConfig copyWithoutLentParts(ProgramConfig &caller)
{
    size_t count = 0;
    forEachProgramAbility(caller, [&count](const ProgramAbility &) { ++count; });
    std::vector<LentParts> lent;
    lent.reserve(count);
    forEachProgramAbility(caller, [&lent](ProgramAbility &ability) {
        lent.push_back({std::exchange(ability.options, std::nullopt), std::exchange(ability.prescription, std::nullopt),
                        std::exchange(ability.originalWeeklyVolume, {})});
    });
    ProgramConfig copy = caller;
    auto back = lent.begin();
    forEachProgramAbility(caller, [&back](ProgramAbility &ability) {
        ability.options = std::move(back->options);
        ability.prescription = std::move(back->prescription);
        ability.originalWeeklyVolume = std::move(back->originalWeeklyVolume);
        ++back;
    });
    return copy;
}

void bring(ProgramAbility &copy, const ProgramAbility &source)
{
    copy.options = source.options;
    copy.prescription = source.prescription;
}

} // namespace

ProgramWorkingCopy::ProgramWorkingCopy(ProgramConfig &caller) : m_copy(copyWithoutLentParts(caller))
{
    if (!caller.categories)
        return;
    // The copy holds the caller's categories and abilities in the caller's order.
    for (size_t c = 0; c < caller.categories->size(); ++c) {
        const auto &from = (*caller.categories)[c].abilities;
        auto &category = (*m_copy.categories)[c];
        if (from)
            for (size_t a = 0; a < from->size(); ++a)
                if ((*from)[a].options || (*from)[a].prescription)
                    m_owed.emplace_back(&(*category.abilities)[a], &(*from)[a]);
        category.setOriginalWeeklyVolume();
    }
}

void ProgramWorkingCopy::bringParts(const ProgramAbility &ability)
{
    const auto owed = std::find_if(m_owed.begin(), m_owed.end(), [&ability](const auto &entry) { return entry.first == &ability; });
    if (owed == m_owed.end())
        return;
    bring(*owed->first, *owed->second);
    m_owed.erase(owed);
}

const ProgramConfig &ProgramWorkingCopy::whole()
{
    for (const auto &[copy, source] : m_owed)
        bring(*copy, *source);
    m_owed.clear();
    return m_copy;
}

} // namespace movara
