#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExercisePreset;
class ProgramAbility;

/// The exercise choice of one phase of a program ability: which options the phase uses, the options the
/// user added from the library, and what a tap, a removal or a library pick writes. The phase's selection is
/// the entry of "selectedOptions" under the phase's own key; the "default" entry is not read for it.
namespace programAbilitySelection {

/// The phase's chosen option ids; none when the ability has no entry for the key.
const std::vector<std::string> *phaseSelection(const ProgramAbility &ability, const std::string &key);
bool isSelected(const ProgramAbility &ability, const std::string &key, const std::string &optionId);
bool isManuallyAdded(const ProgramAbility &ability, const std::string &optionId);

/// What a tap on an option asks for once any missing equipment is settled.
enum class TapStep {
    /// The only chosen option stays chosen: "Must have at least one exercise selected".
    KeepsTheLastOne,
    /// The option was unchosen.
    Removed,
    /// One option is chosen: the user decides between adding and replacing.
    AsksAddOrReplace,
    /// Added (or, without a selection for the phase, only marked as chosen by hand).
    Added,
};
/// Applies a tap on the option, except for the add-or-replace question.
TapStep tap(ProgramAbility &ability, const std::string &key, const std::string &optionId);
/// The answer to the add-or-replace question; a dismissed question counts as adding.
void answerAddOrReplace(ProgramAbility &ability, const std::string &key, const std::string &optionId, bool add);
/// The name the question gives the current choice: the first option whose catalogue id is the chosen one.
std::optional<std::string> currentSelectionName(const ProgramAbility &ability, const std::string &key);

/// Removes an option the user added, from the options and the phase's choice, even when it was the only one.
void removeManualOption(ProgramAbility &ability, const std::string &key, const std::string &optionId);

/// A pick from the library joins the options, unchosen, stripped of what the program does not keep; false
/// when an option already is that preset.
bool addFromLibrary(ProgramAbility &ability, const ExercisePreset &picked);

} // namespace programAbilitySelection
} // namespace movara
