#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What a list of exercise presets is narrowed to: muscle groups, equipment, only presets without
/// equipment, and the training type. Immutable; lives in the page that lists presets and is never stored.
struct PresetFilters {
    /// An ordered set: each name once, in the order the names were added.
    using Names = std::vector<std::string>;

    Names muscleGroups;
    /// As the filter sheet writes it, the ticked names with everything they imply.
    Names equipment;
    bool noEquipment = false;
    /// "strength" and/or "mobility".
    Names modalities;

    /// The value that filters nothing.
    static const PresetFilters &empty();

    /// A new value; a field not given keeps the receiver's.
    PresetFilters copyWith(std::optional<Names> muscleGroups = {}, std::optional<Names> equipment = {},
                           std::optional<bool> noEquipment = {}, std::optional<Names> modalities = {}) const;

    /// Exactly one training type is chosen; both or none mean no type filter.
    bool hasActiveModalityFilter() const;
    /// With one training type chosen, whether it is "mobility"; none without a type filter.
    std::optional<bool> isMobilityFilter() const;
    bool hasActiveFilters() const;
    /// Muscle groups + equipment names + 1 for no equipment + 1 for a single training type.
    int activeFilterCount() const;

    /// The set with name removed when it holds it, else with name added at the end.
    static Names toggled(const Names &set, const std::string &name);
    static bool holds(const Names &set, const std::string &name);
};

} // namespace movara
