#include "components/pages/ability-config-page/ability-config-list.rules.h"

#include "i18n/translations.generated.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QStringMatcher>

#include <algorithm>
#include <functional>

namespace movara::abilityConfigList {

namespace {

constexpr std::string_view kDefault = "default";

bool hasPhaseKey(const std::vector<std::string> &keys, std::string_view key)
{
    // A page asks this of a few keys some thousand times on opening: a plain walk beats the unrolled search.
    for (const std::string &own : keys)
        if (std::string_view(own) == key)
            return true;
    return false;
}

std::optional<std::string> currentPhaseId(const SequentialSchedule &schedule)
{
    const SchedulePhase *current = schedule.currentPhase();
    return current ? current->id : std::nullopt;
}

QString currentMarker(Texts &texts)
{
    return QStringLiteral(" (") + texts.app()->general()->current() + QStringLiteral(")");
}

QString phaseName(const SchedulePhase &phase, const std::optional<std::string> &current, Texts &texts)
{
    QString name = QString::fromStdString(phase.title.value_or(phase.id.value_or(std::string())));
    if (phase.id && phase.id == current)
        name += currentMarker(texts);
    return name;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// The names that `forEachName` visits in lower case, each followed by its end. Names are mostly plain ASCII,
/// which lowers byte by byte straight into the text at a fraction of the cost of the Unicode case tables;
/// any other name sends the row through them.
template <typename ForEachName> QString loweredNames(const ForEachName &forEachName)
{
    qsizetype size = 0;
    bool ascii = true;
    forEachName([&size, &ascii](std::string_view name) {
        size += static_cast<qsizetype>(name.size()) + 1;
        ascii = ascii && isAscii(name);
    });
    if (!ascii) {
        QString text;
        forEachName([&text](std::string_view name) {
            text += QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
            text += kNameEnd;
        });
        return text;
    }
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    forEachName([&out](std::string_view name) {
        for (const char c : name)
            *out++ = QChar(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        *out++ = kNameEnd;
    });
    return text;
}

/// An absent name matches as an empty one.
std::string_view nameOrEmpty(const std::optional<std::string> &name) { return name ? std::string_view(*name) : std::string_view(); }

template <typename Ability> void appendListAbilities(std::vector<ListItem> &items, int category,
                                                 const std::optional<std::vector<Ability>> &abilities)
{
    if (!abilities)
        return;
    for (size_t i = 0; i < abilities->size(); ++i) {
        const Ability &ability = (*abilities)[i];
        ListItem item;
        item.category = category;
        item.ability = static_cast<int>(i);
        item.key = ability.key.value_or(std::string());
        item.searchText = loweredNames([&ability](const auto &visit) {
            visit(nameOrEmpty(ability.name));
            if (ability.options)
                for (const auto &option : *ability.options)
                    visit(option.name);
        });
        items.push_back(std::move(item));
    }
}

template <typename Category> std::vector<ListItem> listItemsOf(const std::optional<std::vector<Category>> &categories)
{
    std::vector<ListItem> items;
    if (!categories)
        return items;
    size_t count = categories->size();
    for (const Category &category : *categories)
        count += category.abilities ? category.abilities->size() : 0;
    items.reserve(count);
    for (size_t c = 0; c < categories->size(); ++c) {
        const Category &category = (*categories)[c];
        ListItem item;
        item.isCategory = true;
        item.category = static_cast<int>(c);
        item.key = category.key.value_or(std::string());
        item.searchText = loweredNames([&category](const auto &visit) { visit(nameOrEmpty(category.name)); });
        items.push_back(std::move(item));
        appendListAbilities(items, static_cast<int>(c), category.abilities);
    }
    return items;
}

void clearFlag(std::optional<bool> &flag, ClearedFlag cleared)
{
    if (cleared == ClearedFlag::Absent)
        flag.reset();
    else
        flag = false;
}

} // namespace

QString getConfigPhaseTitle(std::string_view key, const std::vector<std::string> &mapKeys,
                            const SequentialSchedule &schedule, Texts &texts, bool includeAllPhasesTitles)
{
    const auto *phases = schedule.workingPhases();
    const std::optional<std::string> current = currentPhaseId(schedule);
    auto *titles = texts.program()->programAbilityComponent();
    if (key == kDefault) {
        if (mapKeys.size() == 1 && mapKeys.front() == kDefault) {
            QString title = titles->allPhases();
            if (includeAllPhasesTitles) {
                QStringList names;
                if (phases)
                    for (const auto &phase : *phases)
                        names << phaseName(phase, current, texts);
                title += QStringLiteral(" (") + names.join(QStringLiteral(" & ")) + QStringLiteral(")");
            }
            return title;
        }
        QStringList uncovered;
        if (phases)
            for (const auto &phase : *phases)
                if (!phase.id || !hasPhaseKey(mapKeys, *phase.id))
                    uncovered << phaseName(phase, current, texts);
        return uncovered.isEmpty() ? titles->otherPhases() : uncovered.join(QStringLiteral(" & "));
    }
    const std::string id(key);
    const SchedulePhase *phase = schedule.getPhaseById(id);
    QString title = QString::fromStdString(phase && phase->title ? *phase->title : id);
    if (current && *current == id)
        title += currentMarker(texts);
    return title;
}

std::vector<std::string> sectionKeys(const std::vector<std::optional<std::string>> &phaseIds,
                                     const std::vector<std::string> &mapKeys)
{
    std::vector<std::string> keys;
    keys.reserve(std::min(mapKeys.size(), phaseIds.size() + 1));
    for (const auto &id : phaseIds)
        if (id && hasPhaseKey(mapKeys, *id) && !hasPhaseKey(keys, *id))
            keys.push_back(*id);
    if (hasPhaseKey(mapKeys, kDefault))
        keys.emplace_back(kDefault);
    return keys;
}

bool startsExpanded(std::string_view key, const std::vector<std::string> &mapKeys,
                    const std::optional<std::string> &currentPhaseId)
{
    if (key == kDefault)
        return !currentPhaseId || !hasPhaseKey(mapKeys, *currentPhaseId);
    return currentPhaseId && key == *currentPhaseId;
}

QString abilityTitle(const std::optional<std::string> &name, Texts &texts)
{
    return name ? QString::fromStdString(*name) : texts.program()->unknownAbility();
}

int64_t groupWeekCount(std::optional<int64_t> weekCount) { return weekCount.value_or(6); }

int64_t summarySetsPerWeek(std::optional<int64_t> totalVolume, std::optional<int64_t> weekCount)
{
    int64_t weeks = groupWeekCount(weekCount);
    if (weeks == 0)
        weeks = 1;
    return totalVolume.value_or(0) / weeks;
}

namespace {

/// Sorts the abilities by their volumes, highest first, equal ones keeping their order. Each volume is read
/// once to see whether the list is in order already, as a record sorted on an earlier opening is: it is then
/// left as it is.
template <typename Ability, typename Volume> void sortByVolume(std::vector<Ability> &abilities, const Volume &volume)
{
    std::vector<double> volumes;
    volumes.reserve(abilities.size());
    for (const Ability &ability : abilities)
        volumes.push_back(volume(ability));
    if (std::is_sorted(volumes.begin(), volumes.end(), std::greater<>()))
        return;
    std::stable_sort(abilities.begin(), abilities.end(),
                     [&volume](const Ability &a, const Ability &b) { return volume(a) > volume(b); });
}

} // namespace

void sortByWeeklyVolume(AbilityConfigGroup &group)
{
    if (!group.categories)
        return;
    for (auto &category : *group.categories)
        if (category.abilities)
            sortByVolume(*category.abilities, [](const AbilityConfig &a) { return a.weeklyVolume.value_or(0); });
}

void sortByWeeklyVolume(ProgramConfig &config, const std::optional<std::string> &phaseId)
{
    if (!config.categories)
        return;
    const std::string key = phaseId.value_or(std::string(kDefault));
    for (auto &category : *config.categories)
        if (category.abilities)
            sortByVolume(*category.abilities,
                         [&key](const ProgramAbility &a) { return forPhase(a.weeklyVolume, key).value_or(0); });
}

void resetManualFlags(AbilityConfigGroup &group, ResetChoice choice, ClearedFlag cleared)
{
    if (!group.categories)
        return;
    const bool all = choice == ResetChoice::All;
    for (auto &category : *group.categories) {
        if (!category.abilities)
            continue;
        for (auto &ability : *category.abilities) {
            if (all || choice == ResetChoice::ExerciseSelection)
                clearFlag(ability.isManuelSelection, cleared);
            if (all || choice == ResetChoice::VolumeSelection)
                clearFlag(ability.isManualVolume, cleared);
            if (all || choice == ResetChoice::Prescriptions)
                clearFlag(ability.isManualBehavior, cleared);
        }
    }
}

std::vector<ListItem> listItems(const AbilityConfigGroup &group) { return listItemsOf(group.categories); }
std::vector<ListItem> listItems(const ProgramConfig &config) { return listItemsOf(config.categories); }

std::vector<int> passingIndices(const std::vector<ListItem> &items, const QString &query)
{
    const QString lower = query.toLower();
    // Prepared once for every text of every item: a page searches a few hundred names on each typed key.
    const QStringMatcher matcher(lower);
    std::vector<int> passing;
    for (size_t i = 0; i < items.size(); ++i)
        if (lower.isEmpty() || matcher.indexIn(items[i].searchText) >= 0)
            passing.push_back(static_cast<int>(i));
    return passing;
}

std::vector<ListItem> filterItems(const std::vector<ListItem> &items, const QString &query)
{
    std::vector<ListItem> passing;
    for (int index : passingIndices(items, query))
        passing.push_back(items[static_cast<size_t>(index)]);
    return passing;
}

int indexOfKey(const std::vector<ListItem> &items, std::string_view key)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key)
            return static_cast<int>(i);
    return -1;
}

int categoryAtIndex(const std::vector<int> &abilityCounts, int firstVisible)
{
    int start = 0;
    for (size_t c = 0; c < abilityCounts.size(); ++c) {
        if (firstVisible < start + abilityCounts[c] + 1)
            return static_cast<int>(c);
        start += abilityCounts[c] + 1;
    }
    return -1;
}

std::vector<int> abilityCounts(const std::vector<ListItem> &items)
{
    std::vector<int> counts;
    for (const auto &item : items) {
        if (item.isCategory)
            counts.push_back(0);
        else if (!counts.empty())
            ++counts.back();
    }
    return counts;
}

} // namespace movara::abilityConfigList
