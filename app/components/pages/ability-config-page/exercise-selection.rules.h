#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

class AbilityConfig;
class ExercisePreset;

/// The exercise selection of an ability: which presets count as chosen, what their chips say, what a
/// change writes, and which other ability already holds a preset.
namespace exerciseSelection {

/// A preset's id in a selection: its catalogue id when set, else its own.
std::string selectionId(const ExercisePreset &preset);
bool holds(const AbilityConfig &config, const std::string &id);
bool isSelected(const AbilityConfig &config, const ExercisePreset &preset);
/// The ability's name in a question: its name, else its key, else nothing.
std::string displayName(const AbilityConfig &config);

/// Whether the preset cannot be done with the available equipment: one whole nested group suffices;
/// without groups every required name is needed.
bool isMissingEquipment(const ExercisePreset &preset, const std::vector<std::string> &available);
/// The plain test of the inline card: a required name that is not among the available ones.
bool lacksListedEquipment(const ExercisePreset &preset, const std::vector<std::string> &available);
/// The required names that are not among the available ones, in the preset's order.
std::vector<std::string> missingEquipmentNames(const ExercisePreset &preset, const std::vector<std::string> &available);
/// What the list's question names when the equipment rules find something missing: the plain names, else,
/// when only the nested groups fall short, what the first group lacks.
std::vector<std::string> missingRequiredEquipment(const ExercisePreset &preset, const std::vector<std::string> &available);

enum class ChipFill { SecondaryAccent, MissingEquipment, Available, Tag };
struct Chip {
    std::string text;
    ChipFill fill = ChipFill::Available;
};
/// Which editor asks: the inline card tests the plain names, the list and the card the equipment rules.
enum class ChipRules { Plain, Combined };
struct ChipWords {
    std::string missingEquipment;
    std::string notUnlockedYet;
};
std::vector<Chip> getExerciseSelectionChips(const ExercisePreset &preset, const std::vector<std::string> &available,
                                            ChipRules rules, const ChipWords &words);

/// The name of the one chosen exercise for the replace-or-add question, among the given presets.
std::optional<std::string> currentExerciseName(const AbilityConfig &config, const std::vector<ExercisePreset> &source);

/// Adds an id to the selection, after emptying it when the user chose to replace; an id already chosen is
/// not added twice.
void addToSelection(AbilityConfig &config, const std::string &id, bool replace);
void removeFromSelection(AbilityConfig &config, const std::string &id);

/// The first other ability (another key) that holds the id, by its display name.
std::optional<std::string> findConflictingAbility(const std::vector<const AbilityConfig *> &all,
                                                  const AbilityConfig &config, const std::string &id);

/// Selected presets first, then the others, each in the given order.
std::vector<ExercisePreset> orderOffered(std::vector<ExercisePreset> presets, const AbilityConfig &config);
/// Whether an offered preset answers to the id, as its catalogue id or its own.
bool offers(const std::vector<ExercisePreset> &presets, const std::string &id);

/// Makes the changed selection every phase's selection of the ability.
void shareSelection(const std::vector<AbilityConfig *> &configs, const AbilityConfig &changed);

} // namespace exerciseSelection
} // namespace movara
