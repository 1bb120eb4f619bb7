#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-config-fixture.h"
#include "components/pages/ability-config-page/ability-config-list.rules.h"
#include "components/pages/ability-config-page/ability-config-list.view-model.h"
#include "components/pages/ability-config-page/collapsible-editor.view-model.h"
#include "components/pages/ability-config-page/collapsible-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/config-list-cards.list-model.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "support/event-loop.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <gtest/gtest.h>
#include <QPersistentModelIndex>

#include <algorithm>
#include <stdexcept>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace movara {
namespace {

using namespace abilityConfigList;

SchedulePhase listTitledPhase(const std::string &id, std::optional<std::string> title)
{
    SchedulePhase phase;
    phase.id = id;
    phase.title = std::move(title);
    return phase;
}

/// Base (current), Build and an untitled third phase, either started or still a template.
SequentialSchedule listThreePhaseSchedule(bool started = true)
{
    SequentialSchedule schedule;
    std::vector<SchedulePhase> phases{listTitledPhase("base", "Base"), listTitledPhase("build", "Build"),
                                      listTitledPhase("peak", std::nullopt)};
    if (started)
        schedule.phases = phases;
    schedule.templatePhases = phases;
    if (!started) // a template phase list that differs shows where the titles came from
        (*schedule.templatePhases)[1].title = "Template Build";
    schedule.currentPhaseIndex = 0;
    return schedule;
}

struct PhaseTitleCase {
    const char *name;
    const char *key;
    std::vector<std::string> mapKeys;
    bool started;
    bool includeAll;
    const char *expected;
};

void PrintTo(const PhaseTitleCase &c, std::ostream *out) { *out << c.name; }

class ConfigPhaseTitle : public testing::TestWithParam<PhaseTitleCase> {};

TEST_P(ConfigPhaseTitle, NamesThePhaseKey)
{
    const auto &c = GetParam();
    const SequentialSchedule schedule = listThreePhaseSchedule(c.started);
    EXPECT_EQ(getConfigPhaseTitle(c.key, c.mapKeys, schedule, Texts::instance(), c.includeAll).toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ConfigPhaseTitle,
    testing::Values(
        PhaseTitleCase{"loneDefault", "default", {"default"}, true, false, "All Phases"},
        PhaseTitleCase{"loneDefaultWithTitles", "default", {"default"}, true, true,
                       "All Phases (Base (Current) & Build & peak)"},
        PhaseTitleCase{"defaultNamesUncoveredPhases", "default", {"default", "build"}, true, false,
                       "Base (Current) & peak"},
        PhaseTitleCase{"defaultWithoutOwnEntry", "default", {"base"}, true, false, "Build & peak"},
        PhaseTitleCase{"everyPhaseCovered", "default", {"default", "base", "build", "peak"}, true, false,
                       "Other Phases"},
        PhaseTitleCase{"currentPhase", "base", {"base", "default"}, true, false, "Base (Current)"},
        PhaseTitleCase{"otherPhase", "build", {"build"}, true, false, "Build"},
        PhaseTitleCase{"untitledPhaseByItsId", "peak", {"peak"}, true, false, "peak"},
        PhaseTitleCase{"keyNamingNoPhase", "deload", {"deload"}, true, false, "deload"},
        PhaseTitleCase{"templatePhasesBeforeTheStart", "build", {"build"}, false, false, "Template Build"},
        PhaseTitleCase{"templateDefault", "default", {"default", "base"}, false, false, "Template Build & peak"}));

TEST(ConfigPhaseSections, KeysInPhaseOrderAndTheirInitialExpansion)
{
    const SequentialSchedule schedule = listThreePhaseSchedule();
    EXPECT_EQ(sectionKeys(schedule.phaseIds(), {"default", "peak", "base", "elsewhere"}),
              (std::vector<std::string>{"base", "peak", "default"}));
    EXPECT_TRUE(sectionKeys(schedule.phaseIds(), {}).empty());

    const std::optional<std::string> current = "base";
    // A lone "default" serves the current phase and opens.
    EXPECT_TRUE(startsExpanded("default", {"default"}, current));
    // The current phase's own entry opens, "default" and the others stay closed.
    EXPECT_TRUE(startsExpanded("base", {"base", "default", "build"}, current));
    EXPECT_FALSE(startsExpanded("default", {"base", "default", "build"}, current));
    EXPECT_FALSE(startsExpanded("build", {"base", "default", "build"}, current));
    // Without a current phase only "default" opens.
    EXPECT_TRUE(startsExpanded("default", {"base", "default"}, std::nullopt));
    EXPECT_FALSE(startsExpanded("base", {"base", "default"}, std::nullopt));
}

TEST(AbilityCardTexts, UnknownNamesAndWeekCounts)
{
    EXPECT_EQ(abilityTitle(std::nullopt, Texts::instance()).toStdString(), "Unknown Ability");
    EXPECT_EQ(abilityTitle(std::string("Squat"), Texts::instance()).toStdString(), "Squat");
    EXPECT_EQ(groupWeekCount(std::nullopt), 6);
    EXPECT_EQ(groupWeekCount(4), 4);
    EXPECT_EQ(summarySetsPerWeek(25, std::nullopt), 4);
    EXPECT_EQ(summarySetsPerWeek(25, 0), 25) << "a week count of 0 divides by one";
    EXPECT_EQ(summarySetsPerWeek(std::nullopt, 4), 0);
}

AbilityConfig listWeightedAbility(const std::string &key, std::optional<double> weekly)
{
    AbilityConfig ability;
    ability.key = key;
    ability.name = key;
    ability.weeklyVolume = weekly;
    return ability;
}

std::vector<std::string> listAbilityKeys(const std::vector<AbilityConfig> &abilities)
{
    std::vector<std::string> keys;
    for (const auto &ability : abilities)
        keys.push_back(*ability.key);
    return keys;
}

TEST(OpeningSort, AbsentVolumeStandsAfterPositiveOnes)
{
    AbilityConfigGroup group;
    AbilityCategorieConfig category;
    category.abilities = std::vector<AbilityConfig>{listWeightedAbility("none", std::nullopt), listWeightedAbility("low", 1),
                                                    listWeightedAbility("zero", 0), listWeightedAbility("high", 5)};
    group.categories = std::vector<AbilityCategorieConfig>{category, AbilityCategorieConfig{}};
    sortByWeeklyVolume(group);
    EXPECT_EQ(listAbilityKeys(*group.categories->front().abilities),
              (std::vector<std::string>{"high", "low", "none", "zero"}));
    EXPECT_FALSE(group.categories->back().abilities) << "a category without abilities stays without";
}

TEST(OpeningSort, ProgramAbilitiesByTheCurrentPhaseThenDefault)
{
    const auto ability = [](const std::string &key, PhaseMap<double> weekly) {
        ProgramAbility a;
        a.key = key;
        a.weeklyVolume = std::move(weekly);
        return a;
    };
    ProgramConfig config;
    ProgramAbilityCategory category;
    category.abilities = std::vector<ProgramAbility>{
        ability("otherPhaseOnly", {{"build", 9}}), ability("fallsBack", {{"default", 3}}),
        ability("ownPhase", {{"base", 4}, {"default", 1}}), ability("none", {})};
    config.categories = std::vector<ProgramAbilityCategory>{category};
    sortByWeeklyVolume(config, std::string("base"));
    std::vector<std::string> keys;
    for (const auto &a : *config.categories->front().abilities)
        keys.push_back(*a.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ownPhase", "fallsBack", "otherPhaseOnly", "none"}));
}

struct ResetCase {
    const char *name;
    ResetChoice choice;
    ClearedFlag cleared;
    const char *selection; // "set", "absent" or "false" for each flag after the reset
    const char *volume;
    const char *behavior;
};

void PrintTo(const ResetCase &c, std::ostream *out) { *out << c.name; }

class ManualFlagReset : public testing::TestWithParam<ResetCase> {};

std::string listFlagState(const Json &ability, const char *key)
{
    if (!ability.contains(key))
        return "absent";
    return ability.at(key).get<bool>() ? "set" : "false";
}

TEST_P(ManualFlagReset, ClearsTheChosenFlagsOfEveryAbility)
{
    const auto &c = GetParam();
    AbilityConfigGroup group;
    group.categories = std::vector<AbilityCategorieConfig>(2);
    for (auto &category : *group.categories) {
        AbilityConfig ability = listWeightedAbility("a", 1);
        ability.isManuelSelection = ability.isManualVolume = ability.isManualBehavior = true;
        category.abilities = std::vector<AbilityConfig>{ability, ability};
    }
    resetManualFlags(group, c.choice, c.cleared);
    for (const auto &category : group.toJson().at("categories"))
        for (const auto &ability : category.at("abilities")) {
            EXPECT_EQ(listFlagState(ability, "isManuelSelection"), c.selection);
            EXPECT_EQ(listFlagState(ability, "isManualVolume"), c.volume);
            EXPECT_EQ(listFlagState(ability, "isManualBehavior"), c.behavior);
        }
}

INSTANTIATE_TEST_SUITE_P(
    , ManualFlagReset,
    testing::Values(ResetCase{"allAbsent", ResetChoice::All, ClearedFlag::Absent, "absent", "absent", "absent"},
                    ResetCase{"allFalse", ResetChoice::All, ClearedFlag::False, "false", "false", "false"},
                    ResetCase{"selectionOnly", ResetChoice::ExerciseSelection, ClearedFlag::Absent, "absent", "set",
                              "set"},
                    ResetCase{"volumeOnly", ResetChoice::VolumeSelection, ClearedFlag::False, "set", "false", "set"},
                    ResetCase{"prescriptionsOnly", ResetChoice::Prescriptions, ClearedFlag::Absent, "set", "set",
                              "absent"}));

AbilityCategorieConfig listCategory(std::optional<std::string> key, std::optional<std::string> name,
                                    std::optional<std::vector<AbilityConfig>> abilities)
{
    AbilityCategorieConfig c;
    c.key = std::move(key);
    c.name = std::move(name);
    c.abilities = std::move(abilities);
    return c;
}

/// Push (Bench Press, Dip), an empty category, Pull (Row with the option "Inverted Row"); an unnamed category.
AbilityConfigGroup listSearchGroup()
{
    AbilityConfigGroup group;
    AbilityConfig row = listWeightedAbility("row", 2);
    row.name = "Row";
    ExercisePreset inverted;
    inverted.name = "Inverted Row";
    ExercisePreset ringRow;
    ringRow.name = "Ring Pull";
    row.options = std::vector<ExercisePreset>{inverted, ringRow};
    row.selectedOptions = std::vector<std::string>{"inverted-row"};
    AbilityConfig bench = listWeightedAbility("bench", 3);
    bench.name = "Bench Press";
    AbilityConfig dip = listWeightedAbility("dip", 2);
    dip.name = "Dip";
    group.categories = std::vector<AbilityCategorieConfig>{
        listCategory("push", "Push", std::vector<AbilityConfig>{bench, dip}),
        listCategory("mobility", "Mobility", std::nullopt), listCategory("pull", "Pull", std::vector<AbilityConfig>{row}),
        listCategory("misc", std::nullopt, std::nullopt)};
    return group;
}

/// Two ways to row, "inverted-row" and "ring-row".
std::vector<ExercisePreset> rowOptions()
{
    ExercisePreset inverted;
    inverted.id = "inverted-row";
    inverted.name = "Inverted Row";
    ExercisePreset rings;
    rings.id = "ring-row";
    rings.name = "Ring Row";
    return {inverted, rings};
}

std::string listItemKeys(const std::vector<ListItem> &items)
{
    std::string text;
    for (const auto &item : items)
        text += (text.empty() ? "" : " ") + item.key;
    return text;
}

struct SearchCase {
    const char *name;
    const char *query;
    const char *expected;
};

void PrintTo(const SearchCase &c, std::ostream *out) { *out << c.name; }

class ListSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(ListSearch, KeepsThePassingItemsInOrder)
{
    const auto items = listItems(listSearchGroup());
    EXPECT_EQ(listItemKeys(filterItems(items, QString::fromUtf8(GetParam().query))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ListSearch,
    testing::Values(SearchCase{"emptyShowsAll", "", "push bench dip mobility pull row misc"},
                    SearchCase{"capitalsMatch", "BENCH", "bench"},
                    SearchCase{"namesAndOptionNames", "pu", "push pull row"},
                    SearchCase{"optionNameLetsItsAbilityPass", "inverted", "row"},
                    SearchCase{"abilityWithoutItsCategory", "dip", "dip"},
                    SearchCase{"notAcrossTwoNames", "rowinv", ""},
                    SearchCase{"nothing", "zzz", ""}));

TEST(ListSearchCase, MatchesCapitalsBeyondAscii)
{
    AbilityConfig ring = listWeightedAbility("ring", 3);
    ring.name = "Ring \u00dcBERGANG";
    AbilityConfigGroup group;
    group.categories = std::vector<AbilityCategorieConfig>{
        listCategory("stretch", "DEHNEN \u00c4HNLICH", std::vector<AbilityConfig>{ring})};
    const auto items = listItems(group);
    EXPECT_EQ(listItemKeys(filterItems(items, QString::fromUtf8("\u00fcbergang"))), "ring");
    EXPECT_EQ(listItemKeys(filterItems(items, QString::fromUtf8("\u00e4hnlich"))), "stretch");
    EXPECT_EQ(listItemKeys(filterItems(items, QString::fromUtf8("ring \u00fc"))), "ring");
}

TEST(ListNavigation, FocusKeyAndTheCategoryInView)
{
    const auto items = listItems(listSearchGroup());
    EXPECT_EQ(indexOfKey(items, "row"), 5);
    EXPECT_EQ(indexOfKey(items, "pull"), 4);
    EXPECT_EQ(indexOfKey(items, "absent"), -1) << "a key that no item has leaves the list where it is";
    EXPECT_EQ(indexOfKey(filterItems(items, "dip"), "dip"), 0);

    const auto counts = abilityCounts(items);
    ASSERT_EQ(counts, (std::vector<int>{2, 0, 1, 0}));
    // Scrolling down through Push, its abilities, the empty Mobility (one index), Pull and back up.
    const std::vector<std::pair<int, int>> walk{{0, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {3, 1}, {1, 0}};
    for (const auto &[first, category] : walk)
        EXPECT_EQ(categoryAtIndex(counts, first), category) << "first visible " << first;
    EXPECT_EQ(categoryAtIndex(counts, 7), -1);
}

/// Ten cards, every fourth a category.
QList<ConfigListCardViewModel *> tenCards(QObject &owner)
{
    QList<ConfigListCardViewModel *> cards;
    for (int i = 0; i < 10; ++i)
        cards << new ConfigListCardViewModel(i % 4 == 0, &owner);
    return cards;
}

/// The model shows exactly these cards, row by row.
void expectShows(const ConfigListCardsModel &model, const QList<ConfigListCardViewModel *> &cards,
                 const std::vector<int> &shown)
{
    EXPECT_EQ(model.shown(), shown);
    ASSERT_EQ(model.rowCount(), static_cast<int>(shown.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), ConfigListCardsModel::CardRole).value<ConfigListCardViewModel *>(),
                  cards[shown[static_cast<size_t>(row)]])
            << "row " << row;
}

struct ShownCardsCase {
    const char *name;
    std::vector<int> before;
    std::vector<int> after;
};

void PrintTo(const ShownCardsCase &c, std::ostream *out) { *out << c.name; }

class ShownCards : public testing::TestWithParam<ShownCardsCase> {};

// A new query shows its cards in the page's order, and the rows shown before and after keep their cards: the
// list's views hold them through persistent indices, which a reset or a remove-and-insert would lose.
TEST_P(ShownCards, ANewQueryKeepsTheRowsThatStay)
{
    QObject owner;
    const QList<ConfigListCardViewModel *> cards = tenCards(owner);
    ConfigListCardsModel model;
    model.setCards(cards);
    model.show(GetParam().before);
    std::vector<std::pair<int, QPersistentModelIndex>> staying;
    for (int row = 0; row < model.rowCount(); ++row) {
        const int card = GetParam().before[static_cast<size_t>(row)];
        if (std::find(GetParam().after.begin(), GetParam().after.end(), card) != GetParam().after.end())
            staying.emplace_back(card, QPersistentModelIndex(model.index(row)));
    }
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.show(GetParam().after);

    EXPECT_EQ(reset.count(), 0);
    expectShows(model, cards, GetParam().after);
    for (const auto &[card, index] : staying) {
        ASSERT_TRUE(index.isValid()) << "card " << card << " was dropped although it stays";
        EXPECT_EQ(model.data(index, ConfigListCardsModel::CardRole).value<ConfigListCardViewModel *>(), cards[card]);
    }
    EXPECT_EQ(model.roleNames().value(ConfigListCardsModel::CardRole), "card");
}

INSTANTIATE_TEST_SUITE_P(
    , ShownCards,
    testing::Values(ShownCardsCase{"firstFill", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                    ShownCardsCase{"allToScattered", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 3, 4, 8}},
                    ShownCardsCase{"scatteredToAll", {0, 3, 4, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                    ShownCardsCase{"interleaved", {0, 2, 4, 9}, {1, 2, 3, 9}},
                    ShownCardsCase{"disjoint", {1, 2}, {5, 6, 7}},
                    ShownCardsCase{"newFirstAndLast", {3, 4}, {0, 3, 4, 9}},
                    ShownCardsCase{"toNothing", {0, 5, 9}, {}},
                    ShownCardsCase{"unchanged", {2, 7}, {2, 7}}));

struct HandOverCase {
    const char *name;
    std::vector<int> before;
    std::vector<int> after;
    int made; ///< Rows inserted: cards that found no leaving row of their sections to take.
};

void PrintTo(const HandOverCase &c, std::ostream *out) { *out << c.name; }

class HandedOverCards : public testing::TestWithParam<HandOverCase> {};

// On a page whose views follow their card, a query shows its cards from the top in the rows that leave,
// wherever a leaving row's card has the same sections (kind, how many of each, open alike); only the rest
// come as new rows. A view shown another card in its row never changes its parts.
TEST_P(HandedOverCards, ANewQueryShowsItsCardsInTheRowsThatLeave)
{
    QObject owner;
    const QList<ConfigListCardViewModel *> cards = tenCards(owner);
    // Abilities 2 and 7 with an open volume section, 3 with a closed one, 6 with one that has no open state.
    cards[2]->m_volumes << new CollapsibleEditorViewModel(true, cards[2]);
    cards[7]->m_volumes << new CollapsibleEditorViewModel(true, cards[7]);
    cards[3]->m_volumes << new CollapsibleEditorViewModel(false, cards[3]);
    cards[6]->m_volumes << new QObject(cards[6]);
    ConfigListCardsModel model;
    model.setHandsOverRows(true);
    model.setCards(cards);
    model.show(GetParam().before);
    std::vector<QPersistentModelIndex> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.emplace_back(model.index(row));
    std::vector<ConfigListCardViewModel *> shownBefore;
    for (int card : GetParam().before)
        shownBefore.push_back(cards[card]);
    int made = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &owner,
                     [&made](const QModelIndex &, int first, int last) { made += last - first + 1; });
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.show(GetParam().after);

    EXPECT_EQ(reset.count(), 0);
    expectShows(model, cards, GetParam().after);
    EXPECT_EQ(made, GetParam().made);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].isValid())
            continue;
        const auto *now = model.data(rows[row], ConfigListCardsModel::CardRole).value<ConfigListCardViewModel *>();
        EXPECT_TRUE(now == shownBefore[row] || shownBefore[row]->hasSectionsOf(*now))
            << "the row of card " << GetParam().before[row] << " shows a card of other sections";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , HandedOverCards,
    testing::Values(HandOverCase{"oneAbilityFromAll", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5}, 0},
                    HandOverCase{"scattered", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 3, 4, 8}, 0},
                    HandOverCase{"backToAll", {5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
                    HandOverCase{"categoriesTakeCategories", {0, 1, 9}, {4, 5}, 0},
                    HandOverCase{"noRowOfItsKind", {1, 5}, {4}, 1},
                    HandOverCase{"sectionCountsDiffer", {1}, {6}, 1},
                    HandOverCase{"openStatesDiffer", {3}, {7}, 1},
                    HandOverCase{"sameOpenSections", {2}, {7}, 0},
                    HandOverCase{"toNothing", {0, 5, 9}, {}, 0},
                    HandOverCase{"unchanged", {2, 7}, {2, 7}, 0}));


// ---- The pages ------------------------------------------------------------------------------------------

/// A page over copies of the search group (and a second phase's group) with the save callback's records.
class ConfigListPage : public testing::Test {
protected:
    std::unique_ptr<PresetState> presets = abilityConfigFixture::presetState();
    std::vector<AbilityConfigGroup> groups{listSearchGroup(), listSearchGroup()};
    std::vector<Json> saved;

    ConfigListPage()
    {
        groups[1].key = "phase-2";
        groups[1].name = "Strength";
        // The opening sort reorders Push: Dip is given more volume than Bench Press.
        for (auto &group : groups) {
            auto &push = *group.categories->front().abilities;
            push.back().weeklyVolume = 9;
            for (auto &category : *group.categories)
                if (category.abilities)
                    for (auto &ability : *category.abilities)
                        ability.isManuelSelection = ability.isManualVolume = ability.isManualBehavior = true;
        }
    }

    AbilityConfigListServices services() const
    {
        AbilityConfigListServices s;
        s.presets = presets.get();
        return s;
    }

    std::unique_ptr<AbilityConfigListViewModel> phasePage(std::optional<std::string> focus = std::nullopt)
    {
        return std::make_unique<AbilityConfigListViewModel>(
            groups.front(),
            [this](const AbilityConfigGroup &group, const std::vector<std::string> &) {
                saved.push_back(group.toJson());
                return QtFuture::makeReadyFuture();
            },
            std::vector<std::string>{}, std::move(focus), services(), Texts::instance());
    }

    std::unique_ptr<AbilityConfigListViewModel> combinedPage()
    {
        return std::make_unique<AbilityConfigListViewModel>(
            groups,
            [this](const std::vector<AbilityConfigGroup> &edited, const std::vector<std::string> &) {
                for (const auto &group : edited)
                    saved.push_back(group.toJson());
                return QtFuture::makeReadyFuture();
            },
            std::vector<std::string>{}, std::nullopt, services(), Texts::instance());
    }

    /// A program page over the record, its saves kept in `programSaves`.
    std::unique_ptr<AbilityConfigListViewModel> programPage(ProgramConfig &config, const SequentialSchedule &schedule)
    {
        return std::make_unique<AbilityConfigListViewModel>(
            config, schedule,
            [this](const ProgramConfig &edited, const std::vector<std::string> &) {
                programSaves.push_back(edited.toJson());
                return QtFuture::makeReadyFuture();
            },
            std::vector<std::string>{}, std::nullopt, services(), Texts::instance());
    }
    std::vector<Json> programSaves;

    /// Answers the open dialog with the value of one of its buttons.
    static void answer(AbilityConfigListViewModel &page, const QVariant &value)
    {
        DialogStack *dialogs = page.dialogs();
        ASSERT_EQ(dialogs->count(), 1);
        dialogs->close(dialogs->data(dialogs->index(0), DialogStack::DialogIdRole).toInt(), value);
        test_support::drainEvents();
    }
};

TEST_F(ConfigListPage, OpeningAndLeavingAsksNothingAfterTheSort)
{
    std::vector<std::unique_ptr<AbilityConfigListViewModel>> pages;
    pages.push_back(phasePage());
    pages.push_back(combinedPage());
    for (auto &page : pages) {
        QSignalSpy closed(page.get(), &AbilityConfigListViewModel::closed);
        page->leave();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(page->dialogs()->count(), 0);
    }
    EXPECT_EQ(*groups.front().categories->front().abilities->front().key, "dip") << "the sort stays on the caller's";
    EXPECT_TRUE(saved.empty());
}

TEST_F(ConfigListPage, AChangedCopyAsksAndADismissedQuestionKeepsThePage)
{
    auto page = combinedPage();
    QSignalSpy closed(page.get(), &AbilityConfigListViewModel::closed);
    page->reset(); // the reset dialog, cancelled: nothing changes
    answer(*page, QVariant());
    page->setQuery("row");
    ASSERT_EQ(page->items().size(), 1);
    auto *card = qobject_cast<ConfigListCardViewModel *>(page->items().front());
    auto volumes = card->property("volumes").value<QList<QObject *>>();
    ASSERT_EQ(volumes.size(), 2) << "one slider per phase that has the ability";
    QMetaObject::invokeMethod(volumes.front(), "move", Q_ARG(double, 1.0));
    page->leave();
    answer(*page, QVariant()); // dismissed
    EXPECT_EQ(closed.count(), 0);
    page->leave();
    answer(*page, true);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(saved.empty()) << "discarding never saves";
}

TEST_F(ConfigListPage, ResetAllClearsTheFlagsAsEachPageWritesThem)
{
    auto phase = phasePage();
    phase->reset();
    answer(*phase, 3);
    ASSERT_EQ(saved.size(), 1u);
    const Json dip = saved.front().at("categories").at(0).at("abilities").at(0);
    EXPECT_FALSE(dip.contains("isManualVolume"));
    EXPECT_FALSE(dip.contains("isManuelSelection"));

    saved.clear();
    auto combined = combinedPage();
    combined->reset();
    answer(*combined, 3);
    ASSERT_EQ(saved.size(), 2u);
    for (const auto &group : saved)
        EXPECT_EQ(group.at("categories").at(2).at("abilities").at(0).at("isManualBehavior"), false);
}

TEST_F(ConfigListPage, ResetToDefaultSavesTheCallersConfiguration)
{
    ProgramConfig config;
    config.name = "Base";
    ProgramAbilityCategory category;
    ProgramAbility ability;
    ability.key = "row";
    ability.weeklyVolume = PhaseMap<double>{{"default", 2}};
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"default", {"inverted-row"}}};
    category.abilities = std::vector<ProgramAbility>{ability};
    config.categories = std::vector<ProgramAbilityCategory>{category};
    const SequentialSchedule schedule = listThreePhaseSchedule();
    std::vector<std::pair<Json, std::vector<std::string>>> programSaves;
    AbilityConfigListViewModel page(
        config, schedule,
        [&programSaves](const ProgramConfig &c, const std::vector<std::string> &equipment) {
            programSaves.emplace_back(c.toJson(), equipment);
            return QtFuture::makeReadyFuture();
        },
        {"Rings"}, std::nullopt, services(), Texts::instance());
    auto *card = qobject_cast<ConfigListCardViewModel *>(page.items().at(1));
    QMetaObject::invokeMethod(card->property("volumes").value<QList<QObject *>>().front(), "move", Q_ARG(double, 5.0));
    EXPECT_FALSE(page.isUnchanged());
    page.reset();
    test_support::drainEvents();
    ASSERT_EQ(programSaves.size(), 1u);
    EXPECT_EQ(programSaves.front().first.at("resetToDefault"), true);
    EXPECT_EQ(programSaves.front().first.at("categories").at(0).at("abilities").at(0).at("weeklyVolume").at("default"), 2)
        << "the page's edits are dropped";
    EXPECT_EQ(programSaves.front().second, std::vector<std::string>{"Rings"});
    EXPECT_EQ(page.categories().front().toMap().value("title").toString(), "Unknown");
}

// The program page's guard reads the caller's record: neither the opening sort nor the opening volumes that
// the page takes afresh count as an edit, nor does the mark that a reset whose save failed leaves there.
TEST_F(ConfigListPage, TheProgramGuardAsksOnlyAfterAnEditOfThePage)
{
    const auto ability = [](const char *key, double volume) {
        ProgramAbility a;
        a.key = key;
        a.weeklyVolume = PhaseMap<double>{{"default", volume}};
        a.selectedOptions = PhaseMap<std::vector<std::string>>{{"default", {"inverted-row"}}};
        return a;
    };
    ProgramAbility light = ability("light", 1);
    light.originalWeeklyVolume = PhaseMap<double>{{"peak", 7}};
    ProgramConfig config;
    config.categories = std::vector<ProgramAbilityCategory>(1);
    config.categories->front().abilities = std::vector<ProgramAbility>{light, ability("heavy", 2)};
    const SequentialSchedule schedule = listThreePhaseSchedule();
    int saves = 0;
    AbilityConfigListViewModel page(
        config, schedule,
        [&saves](const ProgramConfig &, const std::vector<std::string> &) {
            ++saves;
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")));
        },
        {}, std::nullopt, services(), Texts::instance());
    ASSERT_EQ(*config.categories->front().abilities->front().key, "heavy") << "the sort stays on the caller's";
    EXPECT_TRUE(page.isUnchanged());

    page.reset();
    test_support::drainEvents();
    ASSERT_EQ(saves, 1);
    ASSERT_EQ(config.resetToDefault, true) << "the reset marks the caller's record";
    EXPECT_TRUE(page.isUnchanged()) << "the mark of a reset that was not saved is no edit";
    QSignalSpy closed(&page, &AbilityConfigListViewModel::closed);
    page.leave();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(page.dialogs()->count(), 0);

    auto *card = qobject_cast<ConfigListCardViewModel *>(page.items().at(1));
    ASSERT_EQ(card->key, "heavy");
    QMetaObject::invokeMethod(card->property("volumes").value<QList<QObject *>>().front(), "move", Q_ARG(double, 3.0));
    EXPECT_FALSE(page.isUnchanged());
    page.leave();
    EXPECT_EQ(page.dialogs()->count(), 1) << "an edited copy asks";
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ConfigListPage, AProgramAbilityChoosesItsExercisesPerPhaseKey)
{
    ProgramConfig config;
    ProgramAbilityCategory category;
    ProgramAbility ability;
    ability.key = "row";
    ability.weeklyVolume = PhaseMap<double>{{"default", 2}};
    ability.options = rowOptions();
    // Map order differs from phase order; "peak" is no key, so the default entry covers it and the current phase.
    ability.selectedOptions =
        PhaseMap<std::vector<std::string>>{{"default", {"inverted-row"}}, {"build", {"ring-row"}}};
    category.abilities = std::vector<ProgramAbility>{ability};
    config.categories = std::vector<ProgramAbilityCategory>{category};
    const SequentialSchedule schedule = listThreePhaseSchedule();
    const auto opened = programPage(config, schedule);
    AbilityConfigListViewModel &page = *opened;
    auto *card = qobject_cast<ConfigListCardViewModel *>(page.items().at(1));
    const auto sections = card->property("exerciseSelections").value<QList<QObject *>>();
    ASSERT_EQ(sections.size(), 2) << "one section per key of the selection map";
    auto *build = qobject_cast<CollapsibleExerciseSelectionViewModel *>(sections.at(0));
    auto *other = qobject_cast<CollapsibleExerciseSelectionViewModel *>(sections.at(1));
    ASSERT_TRUE(build && other);
    EXPECT_EQ(build->property("title").toString(), "Build") << "phase keys first, in phase order";
    EXPECT_EQ(other->property("title").toString(), "Base (Current) & peak");
    EXPECT_FALSE(build->expanded());
    EXPECT_TRUE(other->expanded()) << "the current phase has no key of its own, so the default entry opens";

    // Closing the section keeps its rows; a tap in it asks add-or-replace and the answer lands in the copy.
    other->toggleExpanded();
    EXPECT_FALSE(other->expanded());
    QSignalSpy rows(other->selection(), &ProgramAbilityExerciseSelectionViewModel::rowsChanged);
    other->selection()->tap(1);
    test_support::drainEvents();
    answer(page, false); // "Replace"
    EXPECT_FALSE(page.isUnchanged());
    EXPECT_GE(rows.count(), 1);
    EXPECT_TRUE(other->selection()->rows().at(1).toMap().value("selected").toBool());
    EXPECT_FALSE(other->selection()->rows().at(0).toMap().value("selected").toBool());
    EXPECT_TRUE(build->selection()->rows().at(1).toMap().value("selected").toBool()) << "the other key is untouched";
    EXPECT_EQ(config.toJson().at("categories").at(0).at("abilities").at(0).at("selectedOptions").at("default"),
              Json::array({"inverted-row"}))
        << "the caller's record changes only on save";
    page.done();
    test_support::drainEvents();
    ASSERT_EQ(programSaves.size(), 1u);
    EXPECT_EQ(programSaves.front().at("categories").at(0).at("abilities").at(0).at("selectedOptions"),
              (Json{{"default", {"ring-row"}}, {"build", {"ring-row"}}}));
}

// The working copy takes an ability's exercise options and prescriptions only as its card's editors are made;
// the search, the plans, the guard and the save see every ability's all the same.
TEST_F(ConfigListPage, TheProgramPageKeepsTheOptionsOfCardsNeverShown)
{
    const auto ability = [](const char *key) {
        ProgramAbility a;
        a.key = key;
        a.weeklyVolume = PhaseMap<double>{{"default", 2}};
        a.options = rowOptions();
        a.selectedOptions = PhaseMap<std::vector<std::string>>{{"default", {"inverted-row"}}};
        a.prescription = PhaseMap<ExercisePrescription>{{"default", abilityConfigFixture::galleryPrescription()}};
        return a;
    };
    ProgramAbility named = ability("pull");
    named.name = "Pull";
    named.description = "To pull";
    ProgramConfig config;
    config.categories = std::vector<ProgramAbilityCategory>(1);
    config.categories->front().abilities = std::vector<ProgramAbility>{ability("row"), named};
    const Json before = config.toJson();
    const SequentialSchedule schedule = listThreePhaseSchedule();
    const auto shown = programPage(config, schedule);
    AbilityConfigListViewModel &page = *shown;
    EXPECT_TRUE(page.isUnchanged()) << "options not taken yet are no edit";
    page.setQuery(QStringLiteral("ring row"));
    EXPECT_EQ(page.items().size(), 2) << "both abilities pass by an option's name";
    page.setQuery({});
    auto *pull = qobject_cast<ConfigListCardViewModel *>(page.items().at(2));
    EXPECT_EQ(pull->sections().prescriptions, std::vector<bool>{true}) << "a card not shown plans its prescription";
    EXPECT_EQ(pull->title(), "Pull");
    EXPECT_EQ(pull->description(), "To pull");

    auto *row = qobject_cast<ConfigListCardViewModel *>(page.items().at(1));
    ASSERT_EQ(row->key, "row");
    EXPECT_EQ(row->property("prescriptions").value<QList<QObject *>>().size(), 1);
    auto *section =
        qobject_cast<CollapsibleExerciseSelectionViewModel *>(row->property("exerciseSelections").value<QList<QObject *>>().front());
    ASSERT_TRUE(section);
    ASSERT_EQ(section->selection()->rows().size(), 2) << "a card's editors see its options";
    section->selection()->tap(1);
    test_support::drainEvents();
    answer(page, false); // "Replace"
    EXPECT_FALSE(page.isUnchanged());
    page.done();
    test_support::drainEvents();
    ASSERT_EQ(programSaves.size(), 1u);
    const Json &saved = programSaves.front().at("categories").at(0).at("abilities");
    const Json &opened = before.at("categories").at(0).at("abilities");
    EXPECT_EQ(saved.at(0).at("selectedOptions").at("default"), Json::array({"ring-row"}));
    EXPECT_EQ(saved.at(0).at("options"), opened.at(0).at("options"));
    EXPECT_EQ(saved.at(1), opened.at(1)) << "the ability whose card was never shown keeps its options";
    EXPECT_EQ(config.toJson(), before);
}

// A page shows a few of its cards, so a card's editors are made when something first reads them. The
// sections a query matches views by are known before that and are the sections the editors then have, also
// after the records changed under a card not yet shown.
TEST_F(ConfigListPage, AProgramCardMakesItsEditorsOnFirstReadWithThePlannedSections)
{
    ProgramConfig config;
    config.categories = std::vector<ProgramAbilityCategory>(2);
    const auto ability = [](const char *key, PhaseMap<double> volume, PhaseMap<std::vector<std::string>> selected,
                            std::optional<PhaseMap<ExercisePrescription>> prescription) {
        ProgramAbility a;
        a.key = key;
        a.weeklyVolume = std::move(volume);
        a.selectedOptions = std::move(selected);
        a.prescription = std::move(prescription);
        return a;
    };
    (*config.categories)[0].abilities = std::vector<ProgramAbility>{
        ability("row", {{"base", 3}, {"default", 2}}, {{"default", {"a"}}}, PhaseMap<ExercisePrescription>{{"default", {}}}),
        ability("pull", {{"default", 2}}, {{"build", {"a"}}, {"default", {"b"}}},
                PhaseMap<ExercisePrescription>{{"build", {}}, {"default", {}}}),
        ability("hang", {{"peak", 1}}, {{"default", {"a"}}}, std::nullopt)};
    (*config.categories)[1].abilities =
        std::vector<ProgramAbility>{ability("dip", {{"base", 2}, {"default", 2}}, {{"default", {"a"}}}, std::nullopt)};
    const SequentialSchedule schedule = listThreePhaseSchedule();
    std::optional<ProgramConfig> edited;
    AbilityConfigListViewModel page(
        config, schedule,
        [&edited](const ProgramConfig &saved, const std::vector<std::string> &) {
            edited = saved;
            return QtFuture::makeReadyFuture();
        },
        {}, std::nullopt, services(), Texts::instance());
    const QList<QObject *> items = page.items();
    ASSERT_EQ(items.size(), 6);
    std::vector<ConfigListCardViewModel *> cards;
    for (QObject *item : items)
        cards.push_back(qobject_cast<ConfigListCardViewModel *>(item));

    std::vector<ConfigListCardViewModel::Sections> planned;
    std::vector<std::vector<bool>> matches(cards.size());
    for (auto *card : cards) {
        EXPECT_TRUE(card->children().isEmpty()) << card->key << ": no editor before the card is read";
        planned.push_back(card->sections());
        for (auto *other : cards)
            matches[planned.size() - 1].push_back(card->hasSectionsOf(*other));
        EXPECT_TRUE(card->children().isEmpty()) << card->key << ": matching a card makes no editor";
    }
    // A query that hands rows over matches cards by their plans alone.
    page.setQuery(QStringLiteral("pu"));
    page.setQuery({});
    for (auto *card : cards)
        EXPECT_TRUE(card->children().isEmpty()) << card->key;
    EXPECT_EQ(planned[1].volumes, (std::vector<bool>{true, false})) << "row: its base entry opens";
    EXPECT_EQ(planned[2].prescriptions, (std::vector<bool>{false, true})) << "pull: the default entry opens";

    // The category's base total spread over its abilities gives "hang" a base entry before its card is read;
    // its card still has the one section it opened with.
    const auto categoryVolumes = cards[0]->property("volumes").value<QList<QObject *>>();
    ASSERT_EQ(categoryVolumes.size(), 3);
    QMetaObject::invokeMethod(categoryVolumes.front(), "startDrag");
    QMetaObject::invokeMethod(categoryVolumes.front(), "endDrag", Q_ARG(double, 6.0));
    page.done();
    test_support::drainEvents();
    ASSERT_TRUE(edited);
    const ProgramAbility &hang = (*edited->categories)[0].abilities->at(2);
    ASSERT_EQ(*hang.key, "hang");
    ASSERT_EQ(hang.weeklyVolume->size(), 2u) << "the spread adds the base entry";
    ASSERT_EQ(cards[3]->key, "hang");
    EXPECT_TRUE(cards[3]->children().isEmpty());

    for (size_t i = 0; i < cards.size(); ++i) {
        const auto volumes = cards[i]->property("volumes").value<QList<QObject *>>();
        EXPECT_EQ(static_cast<size_t>(volumes.size()), planned[i].volumes.size()) << cards[i]->key;
        EXPECT_EQ(cards[i]->sections(), planned[i]) << cards[i]->key << ": the editors have the planned sections";
    }
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = 0; j < cards.size(); ++j)
            EXPECT_EQ(cards[i]->hasSectionsOf(*cards[j]), matches[i][j]) << cards[i]->key << " / " << cards[j]->key;
    EXPECT_FALSE(cards[1]->children().isEmpty());
}

TEST_F(ConfigListPage, CardsShowOnlyWhatTheirRecordsHold)
{
    groups.front().categories->front().abilities->front().primaryMuscleGroups = std::vector<std::string>{"triceps"};
    groups.front().categories->front().abilities->back().prescription = ExercisePrescription{};
    auto page = phasePage();
    const auto items = page->items();
    auto *dip = qobject_cast<ConfigListCardViewModel *>(items.at(1));
    auto *bench = qobject_cast<ConfigListCardViewModel *>(items.at(2));
    ASSERT_EQ(dip->title(), "Dip");
    EXPECT_TRUE(bench->hasMuscles());
    EXPECT_FALSE(dip->hasMuscles()) << "no figure for empty muscle lists";
    EXPECT_EQ(bench->property("prescription").value<QObject *>(), nullptr) << "no prescription card without one";
    EXPECT_NE(dip->property("prescription").value<QObject *>(), nullptr);
    auto *unnamed = qobject_cast<ConfigListCardViewModel *>(items.back());
    EXPECT_EQ(unnamed->title(), "Unknown");
    EXPECT_EQ(page->title(), "Ability Config");
}

TEST_F(ConfigListPage, CardsOfTheSameMusclesShareOneFigure)
{
    // Push holds Dip and Bench Press of one primary list, Dip with a secondary one too; Pull holds Row alone,
    // so the category and its ability show the same muscles; Mobility and the unnamed category show none.
    auto &push = *groups.front().categories->front().abilities;
    for (auto &ability : push)
        ability.primaryMuscleGroups = std::vector<std::string>{"triceps"};
    push.front().secondaryMuscleGroups = std::vector<std::string>{"chest"};
    auto &row = groups.front().categories->at(2).abilities->front();
    row.primaryMuscleGroups = std::vector<std::string>{"lats"};
    row.secondaryStretchedMuscleGroups = std::vector<std::string>{"biceps"};
    const auto page = phasePage();
    std::vector<ConfigListCardViewModel *> cards;
    for (QObject *item : page->items())
        cards.push_back(qobject_cast<ConfigListCardViewModel *>(item));
    const auto lists = [](const ConfigListCardViewModel &card) {
        return std::vector<QStringList>(std::begin(card.m_muscles), std::end(card.m_muscles));
    };
    const auto figureLists = [](const ConfigCardFigure &figure) {
        return std::vector<QStringList>{figure.primaryMuscleGroups(), figure.secondaryMuscleGroups(),
                                        figure.primaryStretchedMuscleGroups(), figure.secondaryStretchedMuscleGroups()};
    };
    ASSERT_EQ(cards.size(), 7u);
    for (const auto *card : cards) {
        ASSERT_NE(card->figure(), nullptr) << card->key;
        EXPECT_EQ(figureLists(*card->figure()), lists(*card)) << card->key << ": the figure shows the card's muscles";
    }
    for (const auto *card : cards)
        for (const auto *other : cards)
            EXPECT_EQ(card->figure() == other->figure(), lists(*card) == lists(*other))
                << card->key << " / " << other->key << ": one figure for the same four lists, and only for them";
    // The opening sort puts Dip, of more volume, before Bench Press.
    ASSERT_EQ(cards[2]->key, "bench");
    EXPECT_EQ(cards[2]->figure()->secondaryMuscleGroups(), QStringList{"chest"});
    EXPECT_NE(cards[1]->figure(), cards[2]->figure()) << "a secondary list of its own parts Bench Press from Dip";
    EXPECT_EQ(cards[4]->figure(), cards[5]->figure()) << "Pull shows the muscles of its one ability";
}

TEST_F(ConfigListPage, TheStripFollowsTheListAndFocusScrolls)
{
    auto page = phasePage(std::string("row"));
    QSignalSpy strip(page.get(), &AbilityConfigListViewModel::scrollStripTo);
    QSignalSpy scrolled(page.get(), &AbilityConfigListViewModel::scrollToItem);
    page->scrollToFocus();
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled.takeFirst().at(0).toInt(), 5);
    page->setFirstVisibleItem(3);
    page->setFirstVisibleItem(5);
    page->setFirstVisibleItem(2);
    ASSERT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.at(0).at(0).toInt(), 1);
    EXPECT_EQ(strip.at(1).at(0).toInt(), 2);
    EXPECT_EQ(strip.at(2).at(0).toInt(), 0);

    auto unknownFocus = phasePage(std::string("nothing"));
    QSignalSpy none(unknownFocus.get(), &AbilityConfigListViewModel::scrollToItem);
    unknownFocus->scrollToFocus();
    EXPECT_EQ(none.count(), 0) << "the list stays at the top";
}

} // namespace
} // namespace movara
