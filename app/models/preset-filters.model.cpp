#include "models/preset-filters.model.h"

#include <algorithm>

namespace movara {

const PresetFilters &PresetFilters::empty()
{
    static const PresetFilters none;
    return none;
}

PresetFilters PresetFilters::copyWith(std::optional<Names> muscleGroups, std::optional<Names> equipment,
                                      std::optional<bool> noEquipment, std::optional<Names> modalities) const
{
    PresetFilters copy = *this;
    if (muscleGroups)
        copy.muscleGroups = std::move(*muscleGroups);
    if (equipment)
        copy.equipment = std::move(*equipment);
    if (noEquipment)
        copy.noEquipment = *noEquipment;
    if (modalities)
        copy.modalities = std::move(*modalities);
    return copy;
}

bool PresetFilters::hasActiveModalityFilter() const
{
    return modalities.size() == 1;
}

std::optional<bool> PresetFilters::isMobilityFilter() const
{
    if (!hasActiveModalityFilter())
        return std::nullopt;
    return modalities.front() == "mobility";
}

bool PresetFilters::hasActiveFilters() const
{
    return !muscleGroups.empty() || !equipment.empty() || noEquipment || hasActiveModalityFilter();
}

int PresetFilters::activeFilterCount() const
{
    return int(muscleGroups.size() + equipment.size()) + (noEquipment ? 1 : 0) + (hasActiveModalityFilter() ? 1 : 0);
}

bool PresetFilters::holds(const Names &set, const std::string &name)
{
    return std::find(set.begin(), set.end(), name) != set.end();
}

PresetFilters::Names PresetFilters::toggled(const Names &set, const std::string &name)
{
    Names copy = set;
    if (const auto found = std::find(copy.begin(), copy.end(), name); found != copy.end())
        copy.erase(found);
    else
        copy.push_back(name);
    return copy;
}

} // namespace movara
