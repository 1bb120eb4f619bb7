#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

class AbilityConfigGroup;
class ProgramConfig;
class SequentialSchedule;
class Texts;

/// The rules of the ability configuration list pages and their settings cards: the phase titles of per-phase
/// maps, which per-phase entry starts open, the opening sort, the resets, the item filter of the search and
/// the category that the strip marks.
namespace abilityConfigList {

/// The display title of a phase key of a per-phase map, of which only the keys are read.
QString getConfigPhaseTitle(std::string_view key, const std::vector<std::string> &mapKeys,
                            const SequentialSchedule &schedule, Texts &texts, bool includeAllPhasesTitles = false);

/// The schedule's phase ids (`SequentialSchedule::phaseIds`) in phase order and then "default", keeping those
/// that are keys of the map. The ids are read once for the many maps of a page.
std::vector<std::string> sectionKeys(const std::vector<std::optional<std::string>> &phaseIds,
                                     const std::vector<std::string> &mapKeys);
/// Whether a per-phase entry starts expanded: the current phase's own entry, or "default" when the map has no
/// entry for the current phase (also without a current phase).
bool startsExpanded(std::string_view key, const std::vector<std::string> &mapKeys,
                    const std::optional<std::string> &currentPhaseId);

/// A record without a name is titled "Unknown Ability".
QString abilityTitle(const std::optional<std::string> &name, Texts &texts);
/// A group without a week count covers six weeks.
int64_t groupWeekCount(std::optional<int64_t> weekCount);
/// The whole sets per week of a category's total in a group; a stored week count of 0 divides by one.
int64_t summarySetsPerWeek(std::optional<int64_t> totalVolume, std::optional<int64_t> weekCount);

/// Sorts the abilities of every category by weekly volume, highest first, an absent volume counting as 0;
/// abilities of equal volume keep their order.
void sortByWeeklyVolume(AbilityConfigGroup &group);
/// As above, by the weekly volume for the phase (falling back to "default", then 0).
void sortByWeeklyVolume(ProgramConfig &config, const std::optional<std::string> &phaseId);

enum class ResetChoice { ExerciseSelection, VolumeSelection, Prescriptions, All };
/// How a reset writes the cleared manual flags: made absent, or written as false.
enum class ClearedFlag { Absent, False };
void resetManualFlags(AbilityConfigGroup &group, ResetChoice choice, ClearedFlag cleared);

/// Ends each name of a row's search text. No typed query holds it, so no match runs from one name into the
/// next.
inline constexpr QChar kNameEnd = u'\0';

/// One row of a list page: a category, or an ability of the category before it.
struct ListItem {
    bool isCategory = false;
    int category = 0;
    /// The ability's position in its category; -1 for a category.
    int ability = -1;
    std::string key;
    /// The name and then the names of the ability's exercise options in lower case, as the search compares
    /// them, each ended by `kNameEnd`: made once with the item, so that a typed key does not convert and
    /// lower every name again, and in one text, so that an opening makes one string per row.
    QString searchText;
};

/// The categories of the group in stored order, each followed by its abilities.
std::vector<ListItem> listItems(const AbilityConfigGroup &group);
std::vector<ListItem> listItems(const ProgramConfig &config);
/// The items that pass the query, in their order. Every item is tested on its own, so an ability can pass
/// without its category.
std::vector<ListItem> filterItems(const std::vector<ListItem> &items, const QString &query);
/// The positions of the items that pass the query.
std::vector<int> passingIndices(const std::vector<ListItem> &items, const QString &query);
/// The index of the first item with the key, or -1.
int indexOfKey(const std::vector<ListItem> &items, std::string_view key);
/// The category in view when the item at `firstVisible` is the first one shown, walked over the unfiltered
/// layout: a category of N abilities takes N + 1 indices. -1 when the index lies beyond every category.
int categoryAtIndex(const std::vector<int> &abilityCounts, int firstVisible);
std::vector<int> abilityCounts(const std::vector<ListItem> &items);

} // namespace abilityConfigList
} // namespace movara
