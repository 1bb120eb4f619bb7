#include "components/pages/ability-config-page/program-ability-selection.rules.h"

#include "components/pages/ability-config-page/exercise-selection.rules.h"
#include "models/schedule/program-config-models/program-ability.model.h"

#include <algorithm>

namespace movara::programAbilitySelection {

namespace {

std::vector<std::string> *ownSelection(ProgramAbility &ability, const std::string &key)
{
    return ability.selectedOptions ? json::entry(*ability.selectedOptions, key) : nullptr;
}

void erase(std::vector<std::string> &ids, const std::string &id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

void markManual(ProgramAbility &ability, const std::string &key)
{
    if (!ability.isManuelSelection)
        ability.isManuelSelection.emplace();
    json::setEntry(*ability.isManuelSelection, key, true);
}

} // namespace

const std::vector<std::string> *phaseSelection(const ProgramAbility &ability, const std::string &key)
{
    return ability.selectedOptions ? json::entry(*ability.selectedOptions, key) : nullptr;
}

bool isSelected(const ProgramAbility &ability, const std::string &key, const std::string &optionId)
{
    const auto *selection = phaseSelection(ability, key);
    return selection && std::find(selection->begin(), selection->end(), optionId) != selection->end();
}

bool isManuallyAdded(const ProgramAbility &ability, const std::string &optionId)
{
    const auto &manual = ability.manuallyAddedExerciseOptionIds;
    return manual && std::find(manual->begin(), manual->end(), optionId) != manual->end();
}

TapStep tap(ProgramAbility &ability, const std::string &key, const std::string &optionId)
{
    std::vector<std::string> *selection = ownSelection(ability, key);
    if (isSelected(ability, key, optionId)) {
        if (selection->size() < 2)
            return TapStep::KeepsTheLastOne;
        erase(*selection, optionId);
        return TapStep::Removed;
    }
    if (selection && selection->size() == 1)
        return TapStep::AsksAddOrReplace;
    if (selection)
        selection->push_back(optionId);
    markManual(ability, key);
    return TapStep::Added;
}

void answerAddOrReplace(ProgramAbility &ability, const std::string &key, const std::string &optionId, bool add)
{
    if (std::vector<std::string> *selection = ownSelection(ability, key)) {
        if (!add)
            selection->clear();
        selection->push_back(optionId);
    }
    markManual(ability, key);
}

std::optional<std::string> currentSelectionName(const ProgramAbility &ability, const std::string &key)
{
    const auto *selection = phaseSelection(ability, key);
    if (!selection || selection->empty() || !ability.options)
        return std::nullopt;
    for (const ExercisePreset &option : *ability.options)
        if (option.presetId == selection->front())
            return option.name.empty() ? std::nullopt : std::optional<std::string>(option.name);
    return std::nullopt;
}

void removeManualOption(ProgramAbility &ability, const std::string &key, const std::string &optionId)
{
    if (ability.manuallyAddedExerciseOptionIds)
        erase(*ability.manuallyAddedExerciseOptionIds, optionId);
    if (ability.options)
        std::erase_if(*ability.options, [&optionId](const ExercisePreset &option) {
            return exerciseSelection::selectionId(option) == optionId;
        });
    if (std::vector<std::string> *selection = ownSelection(ability, key))
        erase(*selection, optionId);
}

bool addFromLibrary(ProgramAbility &ability, const ExercisePreset &picked)
{
    if (ability.options) {
        const bool included = std::any_of(ability.options->begin(), ability.options->end(), [&picked](const ExercisePreset &option) {
            return (picked.presetId && option.presetId == picked.presetId) || option.id == picked.id;
        });
        if (included)
            return false;
    }
    const std::string optionId = exerciseSelection::selectionId(picked);
    if (!ability.manuallyAddedExerciseOptionIds)
        ability.manuallyAddedExerciseOptionIds.emplace();
    if (!isManuallyAdded(ability, optionId))
        ability.manuallyAddedExerciseOptionIds->push_back(optionId);
    // A copy through the stored form, so that nothing of the catalogue's object is shared.
    ExercisePreset copy = ExercisePreset::fromJson(picked.toJson());
    copy.migrateToNewAttachment();
    copy.progressions.reset();
    copy.formCues.reset();
    copy.tutor.reset();
    copy.guideMd.reset();
    copy.presetId = optionId;
    if (ability.options)
        ability.options->push_back(std::move(copy));
    return true;
}

} // namespace movara::programAbilitySelection
