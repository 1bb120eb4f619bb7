#include "components/pages/ability-config-page/exercise-selection.rules.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config.model.h"
#include "utils/equipment-utils.h"

#include <algorithm>

namespace movara::exerciseSelection {

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::string selectionId(const ExercisePreset &preset) { return preset.presetId.value_or(preset.id); }

bool holds(const AbilityConfig &config, const std::string &id)
{
    return config.selectedOptions && contains(*config.selectedOptions, id);
}

bool isSelected(const AbilityConfig &config, const ExercisePreset &preset) { return holds(config, selectionId(preset)); }

std::string displayName(const AbilityConfig &config) { return config.name.value_or(config.key.value_or("")); }

bool isMissingEquipment(const ExercisePreset &preset, const std::vector<std::string> &available)
{
    return movara::isMissingEquipment(preset.equipment, available, preset.requireEquipmentNew);
}

bool lacksListedEquipment(const ExercisePreset &preset, const std::vector<std::string> &available)
{
    return !missingEquipmentNames(preset, available).empty();
}

std::vector<std::string> missingEquipmentNames(const ExercisePreset &preset, const std::vector<std::string> &available)
{
    std::vector<std::string> missing;
    if (preset.equipment)
        for (const auto &name : *preset.equipment)
            if (!contains(available, name))
                missing.push_back(name);
    return missing;
}

std::vector<std::string> missingRequiredEquipment(const ExercisePreset &preset, const std::vector<std::string> &available)
{
    auto missing = missingEquipmentNames(preset, available);
    if (!missing.empty() || !preset.requireEquipmentNew || preset.requireEquipmentNew->empty())
        return missing;
    const auto expanded = expandAvailableEquipment(available);
    for (const auto &name : preset.requireEquipmentNew->front())
        if (!contains(expanded, name))
            missing.push_back(name);
    return missing;
}

std::vector<Chip> getExerciseSelectionChips(const ExercisePreset &preset, const std::vector<std::string> &available,
                                            ChipRules rules, const ChipWords &words)
{
    std::vector<Chip> chips;
    const auto &required = preset.equipment.value_or(std::vector<std::string>{});
    std::vector<EquipmentDisplay> entries;
    bool missing = false;
    if (rules == ChipRules::Plain) {
        for (const auto &name : required)
            entries.push_back({name, !contains(available, name)});
        missing = lacksListedEquipment(preset, available);
    } else {
        entries = resolveDisplayEquipment(preset.equipment, available);
        missing = isMissingEquipment(preset, available);
    }
    if (missing)
        chips.push_back({words.missingEquipment, ChipFill::SecondaryAccent});
    for (const auto &entry : entries)
        chips.push_back({entry.name, entry.isMissing ? ChipFill::MissingEquipment : ChipFill::Available});
    if (preset.tags)
        for (const auto &tag : *preset.tags)
            chips.push_back({tag, ChipFill::Tag});
    if (preset.evolutionUnlocked == false)
        chips.push_back({words.notUnlockedYet, ChipFill::SecondaryAccent});
    return chips;
}

std::optional<std::string> currentExerciseName(const AbilityConfig &config, const std::vector<ExercisePreset> &source)
{
    if (!config.selectedOptions || config.selectedOptions->size() != 1)
        return std::nullopt;
    const std::string &id = config.selectedOptions->front();
    for (const auto &preset : source)
        if (preset.presetId == id)
            return preset.localizedName();
    return std::nullopt;
}

void addToSelection(AbilityConfig &config, const std::string &id, bool replace)
{
    if (!config.selectedOptions || replace)
        config.selectedOptions = std::vector<std::string>{};
    if (!contains(*config.selectedOptions, id))
        config.selectedOptions->push_back(id);
}

void removeFromSelection(AbilityConfig &config, const std::string &id)
{
    if (config.selectedOptions)
        std::erase(*config.selectedOptions, id);
}

std::optional<std::string> findConflictingAbility(const std::vector<const AbilityConfig *> &all,
                                                  const AbilityConfig &config, const std::string &id)
{
    const std::string key = config.key.value_or("");
    for (const AbilityConfig *other : all)
        if (other->key.value_or("") != key && holds(*other, id))
            return displayName(*other);
    return std::nullopt;
}

std::vector<ExercisePreset> orderOffered(std::vector<ExercisePreset> presets, const AbilityConfig &config)
{
    std::stable_partition(presets.begin(), presets.end(),
                          [&config](const ExercisePreset &preset) { return isSelected(config, preset); });
    return presets;
}

bool offers(const std::vector<ExercisePreset> &presets, const std::string &id)
{
    return std::any_of(presets.begin(), presets.end(),
                       [&id](const ExercisePreset &preset) { return preset.presetId == id || preset.id == id; });
}

void shareSelection(const std::vector<AbilityConfig *> &configs, const AbilityConfig &changed)
{
    for (AbilityConfig *config : configs) {
        if (config == &changed)
            continue;
        config->selectedOptions = changed.selectedOptions;
        config->isManuelSelection = changed.isManuelSelection;
    }
}

} // namespace movara::exerciseSelection
