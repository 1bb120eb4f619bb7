#include "components/pages/routine-page/swap-exercise/swap-exercise-routine-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-superset-exercise-page.view-model.h"

#include "components/content-cards/content-records.h"
#include "models/schedule/ability-config.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/virtual-single-shots.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace swap_exercise_pages_tests {

ExercisePreset preset(const std::string &id, const std::string &name, std::vector<std::string> equipment = {})
{
    Json j{{"id", id}, {"name", name}};
    if (!equipment.empty())
        j["equipment"] = equipment;
    return ExercisePreset::fromJson(j);
}

/// The swap of the exercise "ex1" (preset "p1", ability "push") over dialogs that answer as the test says
/// and a library of two presets that is searched at once.
class SwapExercisePageTest : public testing::Test {
protected:
    SwapExercisePageTest() { exercise = {"ex1", std::string("p1"), std::string("push")}; }

    std::unique_ptr<SwapExerciseRoutinePageViewModel> page(std::shared_ptr<AbilityConfig> config = nullptr,
                                                           std::shared_ptr<std::vector<std::string>> equipment = nullptr)
    {
        SwapExerciseRoutinePageViewModel::Services s;
        s.fetchPresetsForAbility = [this](const std::string &ability) {
            fetchedAbilities.push_back(ability);
            return QtFuture::makeReadyFuture(abilityPresets);
        };
        s.makeLibrary = [this](std::function<void(const ExercisePreset &)> onPick) {
            libraryPick = std::move(onPick);
            return new ExercisePresetListPageViewModel(libraryServices(), {});
        };
        s.showDialog = [this](const PageDialog &dialog) {
            dialogs.push_back(dialog);
            return QtFuture::makeReadyFuture(answer);
        };
        s.applyPreset = [](BaseExerciseRoutine blank, const ExercisePreset &picked) {
            blank.presetId = picked.id;
            return QtFuture::makeReadyFuture(blank);
        };
        s.onSwap = [this](const BaseExerciseRoutine &replacement, const ExercisePreset &picked,
                          const std::optional<std::string> &scope) {
            swaps.push_back({replacement.presetId, picked.id, scope});
        };
        s.onAbilityOptionSelected = [this](AbilityConfig &, std::vector<std::string> *, const ExercisePreset &picked) {
            optionsSelected.push_back(picked.id);
        };
        auto made = std::make_unique<SwapExerciseRoutinePageViewModel>(std::move(s),
                                                                       SwapExerciseRoutinePageViewModel::Inputs{exercise, config, equipment});
        drainEvents();
        return made;
    }

    ExercisePresetListServices libraryServices()
    {
        ExercisePresetListServices s;
        const auto page = [](auto...) {
            ExercisePresetListServices::Page p;
            p.items = {preset("lib1", "Squat"), preset("lib2", "Lunge")};
            return QtFuture::makeReadyFuture(p);
        };
        s.fetchPage = [page](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) { return page(); };
        s.searchPage = [page](const std::string &, int64_t, int64_t, const PresetFilters &, bool,
                              const std::optional<std::string> &) { return page(); };
        s.singleShot = time.singleShot();
        return s;
    }

    static std::shared_ptr<AbilityConfig> configOf(std::vector<ExercisePreset> options, std::vector<std::string> selected)
    {
        auto config = std::make_shared<AbilityConfig>();
        config->key = "push";
        config->options = std::move(options);
        config->selectedOptions = std::move(selected);
        return config;
    }

    static std::vector<QString> headerNames(const SwapExerciseRoutinePageViewModel &page)
    {
        std::vector<QString> names;
        for (const QVariant &row : page.headerRows())
            names.push_back(row.toMap().value("preset").value<PresetRecord>().name);
        return names;
    }

    struct Swap {
        std::optional<std::string> replacementPreset;
        std::string preset;
        std::optional<std::string> scope;
    };

    test::EnglishRecordTexts texts;
    test_support::VirtualSingleShots time;
    SwapExerciseRoutinePageViewModel::Exercise exercise;
    std::optional<std::vector<ExercisePreset>> abilityPresets;
    std::vector<std::string> fetchedAbilities;
    std::function<void(const ExercisePreset &)> libraryPick;
    std::vector<PageDialog> dialogs;
    std::optional<int> answer;
    std::vector<Swap> swaps;
    std::vector<std::string> optionsSelected;
};

TEST_F(SwapExercisePageTest, BestAlternativesAreTheOtherOptionsByTheExercisesOwnId)
{
    // "p1" is the exercise's preset id, not its own id: that option stays.
    auto swap = page(configOf({preset("ex1", "Bench Press"), preset("p1", "Dips"), preset("o3", "Push Up", {"Barbell"})}, {}));
    EXPECT_EQ(headerNames(*swap), (std::vector<QString>{"Dips", "Push Up"}));
    EXPECT_TRUE(swap->hasHeader());
    EXPECT_FALSE(swap->headerRows().at(1).toMap().value("chips").toList().isEmpty());
    EXPECT_TRUE(fetchedAbilities.empty());
    EXPECT_TRUE(swap->library()->showLeading());
}

TEST_F(SwapExercisePageTest, AnEmptyOptionListShowsNoHeaderAndLoadsNothing)
{
    auto swap = page(configOf({}, {}));
    EXPECT_FALSE(swap->hasHeader());
    EXPECT_TRUE(fetchedAbilities.empty());
    EXPECT_FALSE(swap->library()->showLeading());
}

TEST_F(SwapExercisePageTest, WithoutConfigurationTheAbilitysPresetsFillTheHeaderWithoutChips)
{
    abilityPresets = std::vector{preset("a1", "Dips"), preset("a2", "Pike Push Up")};
    auto swap = page();
    EXPECT_EQ(fetchedAbilities, std::vector<std::string>{"push"});
    EXPECT_EQ(headerNames(*swap), (std::vector<QString>{"Dips", "Pike Push Up"}));
    EXPECT_TRUE(swap->headerRows().at(0).toMap().value("chips").toList().isEmpty());

    exercise.mainAbility.reset();
    fetchedAbilities.clear();
    auto plain = page();
    EXPECT_TRUE(fetchedAbilities.empty());
    EXPECT_FALSE(plain->hasHeader());
}

TEST_F(SwapExercisePageTest, TypingInTheLibrarysSearchHidesTheHeaderUntilItIsCleared)
{
    auto swap = page(configOf({preset("o2", "Dips")}, {}));
    ASSERT_TRUE(swap->library()->showLeading());
    swap->library()->searchChanged("squ");
    EXPECT_FALSE(swap->library()->showLeading());
    swap->library()->searchChanged("");
    EXPECT_TRUE(swap->library()->showLeading());
}

struct ScopeCase {
    std::optional<int> answer;
    std::optional<std::string> scope;
};
class LibraryPickScope : public SwapExercisePageTest, public testing::WithParamInterface<ScopeCase> {};

TEST_P(LibraryPickScope, SwapsABlankExerciseOnlyWithAChosenScope)
{
    auto swap = page();
    answer = GetParam().answer;
    swap->pickFromLibrary(preset("lib1", "Squat"));
    drainEvents();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].message, "Where do you want to apply these changes?");
    EXPECT_TRUE(dialogs[0].asCheckboxRows) << "the two places are check box rows, a tick answers";
    ASSERT_EQ(dialogs[0].actions.size(), 2u);
    EXPECT_EQ(dialogs[0].actions[0].text, "Once for this Workout");
    EXPECT_EQ(dialogs[0].actions[1].text, "Save for this Routine only");
    if (!GetParam().scope) {
        EXPECT_TRUE(swaps.empty());
        return;
    }
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_FALSE(swaps[0].replacementPreset) << "the library's pick comes without the preset applied";
    EXPECT_EQ(swaps[0].preset, "lib1");
    EXPECT_EQ(swaps[0].scope, GetParam().scope);
}

// Rows: 1 "Once for this Workout", 2 "Save for this Routine only"; none is a dismissed dialog.
INSTANTIATE_TEST_SUITE_P(, LibraryPickScope,
                         testing::Values(ScopeCase{std::nullopt, std::nullopt}, ScopeCase{1, "workout"},
                                         ScopeCase{2, "routine"}));

struct ConfirmCase {
    std::optional<int> answer;
    bool swaps;
};
class AbilityPresetConfirmation : public SwapExercisePageTest, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(AbilityPresetConfirmation, OnlyAnExplicitCancelEndsThePick)
{
    abilityPresets = std::vector{preset("a1", "Dips")};
    auto swap = page();
    answer = GetParam().answer;
    swap->pickHeaderRow(0);
    drainEvents();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Swap exercise with Dips?");
    if (!GetParam().swaps) {
        EXPECT_TRUE(swaps.empty());
        return;
    }
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].replacementPreset, "a1");
    EXPECT_FALSE(swaps[0].scope);
}

// Buttons: 0 Cancel, 1 Confirm; none is a dismissed dialog.
INSTANTIATE_TEST_SUITE_P(, AbilityPresetConfirmation,
                         testing::Values(ConfirmCase{0, false}, ConfirmCase{1, true}, ConfirmCase{std::nullopt, true}));

TEST_F(SwapExercisePageTest, AMissingBarbellIsNamedAndCancelChangesNothing)
{
    auto config = configOf({preset("o2", "Muscle Up", {"Barbell", "Rings"})}, {"p1", "other"});
    auto equipment = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Rings"});
    auto swap = page(config, equipment);
    answer = 0;
    swap->pickHeaderRow(0);
    drainEvents();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Missing Equipment");
    EXPECT_EQ(dialogs[0].message,
              "You are missing Barbell. Do you want to add the missing equipment to your available equipment?");
    EXPECT_EQ(*equipment, std::vector<std::string>{"Rings"});
    EXPECT_EQ(config->selectedOptions, (std::vector<std::string>{"p1", "other"}));
    EXPECT_FALSE(config->isManuelSelection.value_or(false));
    EXPECT_TRUE(optionsSelected.empty());
}

TEST_F(SwapExercisePageTest, AddEquipmentExtendsTheListAndPutsThePresetInTheExercisesPlace)
{
    auto config = configOf({preset("o2", "Muscle Up", {"Barbell", "Rings"})}, {"p1", "other"});
    auto equipment = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Rings"});
    auto swap = page(config, equipment);
    answer = 1;
    swap->pickHeaderRow(0);
    drainEvents();
    EXPECT_EQ(*equipment, (std::vector<std::string>{"Rings", "Barbell"}));
    EXPECT_EQ(config->selectedOptions, (std::vector<std::string>{"o2", "other"}));
    EXPECT_TRUE(config->isManuelSelection.value_or(false));
    EXPECT_EQ(optionsSelected, std::vector<std::string>{"o2"});
    EXPECT_TRUE(swaps.empty()) << "an option of the configuration is no swap of the routine";
}

TEST_F(SwapExercisePageTest, AnAlternativeThatNeedsNoEquipmentSkipsTheAlert)
{
    auto config = configOf({preset("o2", "Push Up")}, {"elsewhere"});
    auto swap = page(config);
    swap->pickHeaderRow(0);
    drainEvents();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(config->selectedOptions, std::vector<std::string>{"elsewhere"}) << "no identity to replace";
    EXPECT_FALSE(config->isManuelSelection.value_or(false));
    EXPECT_EQ(optionsSelected, std::vector<std::string>{"o2"});
}

// ---- the superset swap ------------------------------------------------------------------------------------

SupersetExerciseRoutine block(const std::string &id, const std::string &name, bool warmup, Json alternatives = Json())
{
    Json j{{"id", id}, {"name", name}, {"type", "SUPERSET_EXERCISE"}, {"isWarmup", warmup},
           {"exercises", Json::array({{{"id", id + "-m"}, {"name", name + " member"}, {"type", "BASE_EXERCISE"}}})}};
    if (!alternatives.is_null())
        j["alternativeExercises"] = alternatives;
    return SupersetExerciseRoutine::fromJson(j);
}

class SwapSupersetPageTest : public testing::Test {
protected:
    std::unique_ptr<SwapSupersetExercisePageViewModel> page(const SupersetExerciseRoutine &exercise,
                                                            std::optional<std::vector<SupersetExerciseRoutine>> candidates = {})
    {
        return std::make_unique<SwapSupersetExercisePageViewModel>(
            exercise, [this](const SupersetExerciseRoutine &chosen, bool all) { selected.push_back({chosen.id, all}); },
            std::move(candidates));
    }

    test::EnglishRecordTexts texts;
    std::vector<std::pair<std::string, bool>> selected;
};

TEST_F(SwapSupersetPageTest, WithoutCandidatesTheBlocksAlternativesAreCountedAndTheirBlocksOffered)
{
    const Json alternatives = Json::array({block("w1", "Arm Circles", true).toJson(), block("w2", "Leg Swings", true).toJson(),
                                           {{"id", "b1"}, {"name", "Jumping Jacks"}, {"type", "BASE_EXERCISE"}},
                                           block("s1", "Curls and Dips", false).toJson()});
    auto swap = page(block("w0", "Warm-up", true, alternatives));
    EXPECT_EQ(swap->countText(), "4 options available");
    const QVariantList entries = swap->entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].toMap().value("isWarmup").toBool());
    EXPECT_TRUE(entries[1].toMap().value("isWarmup").toBool());
    EXPECT_FALSE(entries[2].toMap().value("isWarmup").toBool());
    EXPECT_FALSE(swap->showsReplaceInAll());
    EXPECT_EQ(swap->instruction(), "Select an exercise to swap with Warm-up");

    swap->select(2);
    EXPECT_TRUE(selected.empty()) << "a plain superset is not offered yet";
    swap->select(1);
    EXPECT_EQ(selected, (std::vector<std::pair<std::string, bool>>{{"w2", true}}));
}

TEST_F(SwapSupersetPageTest, TheCandidateWithTheBlocksOwnIdIsCurrentAndCannotBeSelected)
{
    auto swap = page(block("w0", "Warm-up", true), std::vector{block("w0", "Warm-up", true), block("w1", "Arm Circles", true)});
    EXPECT_TRUE(swap->entries()[0].toMap().value("isCurrent").toBool());
    EXPECT_FALSE(swap->entries()[1].toMap().value("isCurrent").toBool());
    swap->select(0);
    EXPECT_TRUE(selected.empty());
}

TEST_F(SwapSupersetPageTest, GivenCandidatesShowTheCheckboxWhoseValueSelectCarries)
{
    auto none = page(block("w0", "Warm-up", true), std::vector<SupersetExerciseRoutine>{});
    EXPECT_TRUE(none->showsReplaceInAll());
    EXPECT_EQ(none->countText(), "0 options available");
    EXPECT_TRUE(none->entries().isEmpty());
    EXPECT_EQ(none->replaceInAllText(), "Replace Warm-up in all future workouts of the program?");

    auto one = page(block("w0", "Warm-up", true), std::vector{block("w1", "Arm Circles", true)});
    EXPECT_EQ(one->countText(), "One option available");
    one->toggleReplaceInAll();
    one->select(0);
    EXPECT_EQ(selected, (std::vector<std::pair<std::string, bool>>{{"w1", false}}));
}

TEST_F(SwapSupersetPageTest, OneCandidateIsOpenAtATime)
{
    auto swap = page(block("w0", "Warm-up", true), std::vector{block("w1", "Arm Circles", true), block("w2", "Leg Swings", true)});
    EXPECT_FALSE(swap->expandedIndex());
    swap->toggleExpanded(0);
    swap->toggleExpanded(1);
    EXPECT_EQ(swap->expandedIndex(), 1);
    EXPECT_FALSE(swap->entries()[0].toMap().value("expanded").toBool());
    swap->toggleExpanded(1);
    EXPECT_FALSE(swap->expandedIndex());
}

} // namespace swap_exercise_pages_tests
