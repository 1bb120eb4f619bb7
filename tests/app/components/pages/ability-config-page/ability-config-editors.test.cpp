#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-exercise-config.view-model.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/ability-inclusion.view-model.h"
#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"
#include "components/pages/ability-config-page/ability-volume-slider.view-model.h"
#include "components/pages/ability-config-page/preset-selection-sheet.view-model.h"
#include "components/pages/ability-config-page/program-volume-selector.view-model.h"
#include "components/pages/ability-config-page/selection-options.list-model.h"
#include "components/pages/edit-prescription-page/programming-inputs.view-model.h"
#include "components/pages/program-config-page/rest-time-dialog.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "editor-dialogs.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace movara {
namespace {

using test_support::drainEvents;

using test_support::EditorDialogs;

// ---- Volume sliders -----------------------------------------------------------------------------------------

TEST(AbilityVolumeSliderTexts, WeekCountsAndTheResetCard)
{
    AbilityConfig config;
    config.totalVolume = 8;
    config.calculatedTotalVolume = 6;
    config.selectedOptions = std::vector<std::string>{"preset"};
    int rebuilds = 0;
    AbilityVolumeSliderViewModel one(&config, 1, "Phase 1", AbilityVolumeSliderViewModel::Form::Collapsible,
                                     [&rebuilds] { ++rebuilds; }, Texts::instance());
    EXPECT_EQ(one.setsOverWeeksText(), "8 sets over 1 week");
    AbilityVolumeSliderViewModel four(&config, 4, "Phase 1", AbilityVolumeSliderViewModel::Form::Collapsible, {},
                                      Texts::instance());
    EXPECT_EQ(four.setsOverWeeksText(), "8 sets over 4 weeks");
    EXPECT_EQ(four.setsPerWeekText(), "2 sets per week");

    one.move(7.5);
    EXPECT_EQ(config.totalVolume, 7);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(one.showReset());
    one.reset();
    EXPECT_EQ(config.totalVolume, 6);
    EXPECT_FALSE(one.showReset());
    EXPECT_EQ(rebuilds, 1) << "a reset rebuilds only the slider";

    AbilityVolumeSliderViewModel inlineSection(&config, 0, {}, AbilityVolumeSliderViewModel::Form::Inline, {},
                                               Texts::instance());
    EXPECT_EQ(inlineSection.headerText(), "6 sets per week (6 over 1 weeks)") << "a week count of 0 reads as one week";
    EXPECT_FALSE(inlineSection.showReset());
}

TEST(AbilityVolumeSliderTexts, NoExercisesLocksTheSlider)
{
    AbilityConfig config;
    config.selectedOptions = std::vector<std::string>{};
    AbilityVolumeSliderViewModel slider(&config, 4, {}, AbilityVolumeSliderViewModel::Form::Inline, {}, Texts::instance());
    EXPECT_EQ(slider.maximum(), 0);
    EXPECT_FALSE(slider.enabled());
    EXPECT_TRUE(slider.showNoExercises());
    slider.move(2);
    EXPECT_FALSE(config.totalVolume.has_value());
    EXPECT_EQ(slider.headerText(), "0 sets per week (0 over 4 weeks)");
}

ProgramAbility cappedAbility(double original, double cap)
{
    ProgramAbility ability;
    ability.originalWeeklyVolume = {{"phase-1", original}};
    ability.weeklyVolume = PhaseMap<double>{{"phase-1", original}};
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"preset"}}};
    ability.availableDays = PhaseMap<double>{{"phase-1", cap}};
    ability.maxVolumePerDay = PhaseMap<int64_t>{{"phase-1", 1}};
    return ability;
}

TEST(ProgramVolumeSelectorTexts, CategoryHeaderShowsTheTotalReached)
{
    ProgramAbilityCategory category;
    category.abilities = std::vector<ProgramAbility>{cappedAbility(6, 5), cappedAbility(2, 3)};
    int rebuilds = 0;
    ProgramVolumeSelectorViewModel selector(&category, "phase-1", "Push", true, [&rebuilds] { ++rebuilds; },
                                            Texts::instance());
    EXPECT_EQ(selector.volumeText(), "Total Sets per Week: 8/8");
    selector.startDrag();
    selector.move(20);
    EXPECT_EQ(rebuilds, 0) << "no record changes during the drag";
    EXPECT_EQ(selector.valueLabel(), "8 Sets Per Week") << "the shown value is limited to the maximum";
    selector.endDrag(8);
    EXPECT_EQ(selector.volumeText(), "Total Sets per Week: 8/8");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(selector.divisions(), 16);
}

TEST(ProgramVolumeSelectorTexts, AbilityWarnsBelowTheHalvedMinimumOfALongPhase)
{
    ProgramAbility ability = cappedAbility(1.5, 9);
    ability.minVolumePerDay = PhaseMap<int64_t>{{"phase-1", 4}};
    ProgramVolumeSelectorViewModel fourteenDays(&ability, "phase-1", "Phase 1", 14, false, {}, Texts::instance());
    EXPECT_EQ(fourteenDays.warningText(), "Too little volume to include in program. Needs at least 2.0 volume per week");
    EXPECT_EQ(fourteenDays.volumeText(), "Weekly Volume: 1.50 / 9");
    ProgramVolumeSelectorViewModel sevenDays(&ability, "phase-1", "Phase 1", 7, false, {}, Texts::instance());
    EXPECT_EQ(sevenDays.warningText(), "Too little volume to include in program. Needs at least 4.0 volume per week");
}

// ---- Prescription editor -------------------------------------------------------------------------------------

class PrescriptionEditorTest : public testing::Test {
protected:
    PrescriptionEditorTest()
    {
        ExerciseBehavior dynamic;
        dynamic.repRange = "8-12";
        dynamic.intensity = "2";
        dynamic.goal = 10;
        dynamic.useRepGoal = true;
        prescription.dynamicBehavior = dynamic;
        ExerciseBehavior still;
        still.repRange = "20-30";
        still.repRangeMetric = "Sec.";
        prescription.staticBehavior = still;
    }

    AbilityPrescriptionConfigViewModel &editor()
    {
        if (!m_editor)
            m_editor = std::make_unique<AbilityPrescriptionConfigViewModel>(
                &prescription, &isManualBehavior, "Phase 1", [this] { ++rebuilds; }, &dialogs.stack, Texts::instance());
        return *m_editor;
    }

    ExercisePrescription prescription;
    std::optional<bool> isManualBehavior;
    int rebuilds = 0;
    EditorDialogs dialogs;

private:
    std::unique_ptr<AbilityPrescriptionConfigViewModel> m_editor;
};

TEST_F(PrescriptionEditorTest, AbsentRestTakesItsValueFromTheDialog)
{
    EXPECT_EQ(editor().restText(), "00:00");
    EXPECT_FALSE(editor().canStepRest());
    editor().stepRestUp();
    EXPECT_FALSE(isManualBehavior.has_value()) << "a step that changes nothing leaves the mark";

    editor().openRestDialog();
    ASSERT_EQ(dialogs.count(), 1);
    auto *rest = qobject_cast<RestTimeDialogViewModel *>(dialogs.body());
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->rest(), 0);
    rest->editText("90");
    dialogs.answer(true);
    EXPECT_EQ(editor().restText(), "01:30");
    EXPECT_EQ(isManualBehavior, true);
    editor().stepRestDown();
    EXPECT_EQ(prescription.rest, 80);
}

TEST_F(PrescriptionEditorTest, CancelledRestDialogChangesNothing)
{
    prescription.rest = 60;
    editor().openRestDialog();
    qobject_cast<RestTimeDialogViewModel *>(dialogs.body())->editText("90");
    dialogs.dismiss();
    EXPECT_EQ(prescription.rest, 60);
    EXPECT_FALSE(isManualBehavior.has_value());
}

struct PrescriptionValueDialogCase {
    const char *name;
    bool confirm;
    bool dismiss;
};

void PrintTo(const PrescriptionValueDialogCase &c, std::ostream *out) { *out << c.name; }

class PrescriptionValueDialogs : public PrescriptionEditorTest, public testing::WithParamInterface<PrescriptionValueDialogCase> {};

TEST_P(PrescriptionValueDialogs, OnlyConfirmKeepsWhatWasTyped)
{
    editor().openRepRangeDialog();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.title(), "Enter Rep Range");
    auto *body = qobject_cast<PrescriptionValueDialogViewModel *>(dialogs.body());
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->staticInputs(), nullptr);
    EXPECT_EQ(body->dynamicHeading(), "For dynamic exercises");
    body->dynamicInputs()->editRepRange("3-5");
    body->staticInputs()->editRepRange("10-15");
    EXPECT_EQ(isManualBehavior, true) << "the fields write while the user types";

    if (GetParam().dismiss)
        dialogs.dismiss();
    else
        dialogs.answer(GetParam().confirm);

    EXPECT_EQ(rebuilds, 1) << "the editor rebuilds however the dialog closed";
    if (GetParam().confirm) {
        EXPECT_EQ(prescription.dynamicBehavior->repRange, "3-5");
        EXPECT_EQ(editor().repRangeText(), "3-5 Reps (10-15 Sec.)");
        EXPECT_EQ(isManualBehavior, true);
    } else {
        EXPECT_EQ(prescription.dynamicBehavior->repRange, "8-12");
        EXPECT_EQ(prescription.staticBehavior->repRange, "20-30");
        EXPECT_FALSE(isManualBehavior.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(, PrescriptionValueDialogs,
                         testing::Values(PrescriptionValueDialogCase{"Confirm", true, false}, PrescriptionValueDialogCase{"Cancel", false, false},
                                         PrescriptionValueDialogCase{"Dismiss", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrescriptionEditorTest, GoalDialogHasNoStaticSection)
{
    EXPECT_EQ(editor().goalText(), "10 Reps");
    EXPECT_EQ(editor().goalLabel(), "Goal");
    editor().openGoalDialog();
    EXPECT_EQ(dialogs.title(), "Enter Duration");
    auto *body = qobject_cast<PrescriptionValueDialogViewModel *>(dialogs.body());
    EXPECT_EQ(body->staticInputs(), nullptr);
    dialogs.answer(true);
}

// ---- Inclusion -------------------------------------------------------------------------------------------------

TEST(AbilityInclusionEditor, InjuryAsksAndOnlyYesIncludes)
{
    AbilityConfig first;
    first.excludeReason = "injury";
    AbilityConfig second;
    EditorDialogs dialogs;
    AbilityInclusionViewModel inclusion({&first, &second}, &dialogs.stack, Texts::instance());
    EXPECT_TRUE(inclusion.isExcluded());
    EXPECT_EQ(inclusion.actionText(), "Include anyway");

    inclusion.act();
    EXPECT_EQ(dialogs.title(), "Train despite injury?");
    dialogs.answer(false);
    inclusion.act();
    dialogs.dismiss();
    EXPECT_EQ(first.excludeReason, "injury");
    EXPECT_FALSE(second.overriddenExcludeReason.has_value());

    inclusion.act();
    dialogs.answer(true);
    EXPECT_EQ(second.overriddenExcludeReason, "injury");
    EXPECT_EQ(inclusion.card(), 2);
    EXPECT_TRUE(inclusion.cardText().endsWith(
        "\n\nThe volume for this movement pattern will be recalculated when you apply your changes."));
    inclusion.act();
    EXPECT_EQ(inclusion.card(), 1);
    EXPECT_EQ(dialogs.count(), 0) << "Exclude again asks nothing";
}

TEST(AbilityInclusionEditor, StoredOverrideShowsWithoutTheRecalculation)
{
    AbilityConfig config;
    config.overriddenExcludeReason = "muscleGroupPriority";
    config.includeDespiteExclusion = std::vector<std::string>{"muscleGroupPriority"};
    EditorDialogs dialogs;
    AbilityInclusionViewModel inclusion({&config}, &dialogs.stack, Texts::instance());
    EXPECT_EQ(inclusion.cardText(),
              "Included despite its muscle group priority of 0 — you re-included this movement pattern manually.");
}

// ---- Exercise selection ----------------------------------------------------------------------------------------

ExercisePreset catalogPreset(const std::string &id, std::vector<std::string> equipment = {})
{
    ExercisePreset preset;
    preset.id = id;
    preset.presetId = id;
    preset.name = id;
    if (!equipment.empty())
        preset.equipment = std::move(equipment);
    return preset;
}

/// A catalogue in memory behind a real preset holder, with the equipment and library of an owner page.
class SelectionEditorTest : public testing::Test {
protected:
    SelectionEditorTest()
        : presets(PresetState::Services{
              [this](const std::string &id) {
                  const auto found = byId.find(id);
                  return QtFuture::makeReadyFuture(found == byId.end() ? std::optional<ExercisePreset>()
                                                                       : std::optional<ExercisePreset>(found->second));
              },
              [this](const std::string &ability) {
                  const auto found = byAbility.find(ability);
                  return QtFuture::makeReadyFuture(found == byAbility.end()
                                                       ? std::optional<std::vector<ExercisePreset>>()
                                                       : std::optional<std::vector<ExercisePreset>>(found->second));
              },
              {}, {}, [](const std::string &, const Json &) {}})
    {
        for (const auto &preset : {catalogPreset("pull-up", {"Pull Up Bar"}), catalogPreset("row"),
                                   catalogPreset("chin-up"), catalogPreset("ring-row", {"Rings"})}) {
            byId[preset.id] = preset;
            byAbility["pull"].push_back(preset);
        }
        byId["library-curl"] = catalogPreset("library-curl");
        config.key = "pull";
        config.name = "Vertical Pull";
        config.selectedOptions = std::vector<std::string>{"row"};
        config.options = byAbility["pull"];
        other.key = "hinge";
        other.name = "Hip Hinge";
        other.selectedOptions = std::vector<std::string>{"chin-up"};
    }

    ExerciseSelectionEnvironment environment()
    {
        ExerciseSelectionEnvironment env;
        env.presets = &presets;
        env.dialogs = &dialogs.stack;
        env.snackbars = &snackbars;
        env.selectedEquipment = [this] { return equipment; };
        env.onEquipmentAdded = [this](const std::vector<std::string> &names) {
            equipment.insert(equipment.end(), names.begin(), names.end());
        };
        env.allAbilityConfigs = [this] { return std::vector<const AbilityConfig *>{&config, &other}; };
        env.openExerciseLibrary = [this] { return QtFuture::makeReadyFuture(libraryPick); };
        env.getPersonalProgram = [this] { return QtFuture::makeReadyFuture(program); };
        return env;
    }

    std::unique_ptr<AbilityExerciseSelectionViewModel> editor(AbilityExerciseSelectionViewModel::Mode mode)
    {
        auto made = std::make_unique<AbilityExerciseSelectionViewModel>(
            mode, &config, environment(), [this](AbilityConfig &) { ++changes; }, Texts::instance());
        drainEvents();
        return made;
    }

    /// The row of the preset in the editor's current order.
    static int rowOf(const AbilityExerciseSelectionViewModel &editor, const std::string &id)
    {
        const auto &offered = editor.offered();
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i].id == id)
                return static_cast<int>(i);
        return -1;
    }

    void tap(AbilityExerciseSelectionViewModel &editor, const std::string &id)
    {
        editor.tap(rowOf(editor, id));
        drainEvents();
    }

    std::vector<std::string> selected() const { return config.selectedOptions.value_or(std::vector<std::string>{}); }

    std::map<std::string, ExercisePreset> byId;
    std::map<std::string, std::vector<ExercisePreset>> byAbility;
    PresetState presets;
    EditorDialogs dialogs;
    SnackbarHost snackbars;
    std::vector<std::string> equipment{"Pull Up Bar"};
    std::optional<ExercisePreset> libraryPick;
    std::shared_ptr<SequentialSchedule> program;
    AbilityConfig config;
    AbilityConfig other;
    int changes = 0;
};

TEST_F(SelectionEditorTest, InlineKeepsTheLastExerciseAndAsksReplaceOrAdd)
{
    auto inlineCard = editor(AbilityExerciseSelectionViewModel::Mode::Inline);
    ASSERT_EQ(inlineCard->options()->rowCount(), 4);
    tap(*inlineCard, "row");
    EXPECT_EQ(snackbars.message(), "Must have at least one exercise selected");
    EXPECT_EQ(selected(), std::vector<std::string>{"row"});

    tap(*inlineCard, "pull-up");
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.title(), "Add pull-up additionally to current selection or replace current selection?");
    EXPECT_EQ(dialogs.message(), "Do you want to include pull-up additionally to row or do you want to replace row with pull-up?");
    dialogs.dismiss();
    EXPECT_EQ(selected(), std::vector<std::string>{"row"}) << "dismissing the question changes nothing";
    EXPECT_FALSE(config.isManuelSelection.has_value());

    tap(*inlineCard, "pull-up");
    dialogs.answer(false);
    EXPECT_EQ(selected(), std::vector<std::string>{"pull-up"});
    EXPECT_EQ(config.isManuelSelection, true);

    tap(*inlineCard, "row");
    dialogs.answer(true);
    tap(*inlineCard, "chin-up");
    EXPECT_EQ(dialogs.count(), 0) << "with two chosen a third is appended without a question";
    EXPECT_EQ(selected(), (std::vector<std::string>{"pull-up", "row", "chin-up"}));
    tap(*inlineCard, "row");
    EXPECT_EQ(selected(), (std::vector<std::string>{"pull-up", "chin-up"}));
    EXPECT_EQ(changes, 0) << "the inline card tells its owner nothing";
}

TEST_F(SelectionEditorTest, AbilityWithoutPresetsKeepsItsPlaceholders)
{
    config.key = "handstand";
    config.selectedOptions = std::vector<std::string>{};
    auto list = editor(AbilityExerciseSelectionViewModel::Mode::List);
    EXPECT_EQ(list->options()->rowCount(), 3);
    EXPECT_TRUE(list->options()->loading());
    EXPECT_TRUE(list->options()->data(list->options()->index(0), SelectionOptionsListModel::PlaceholderRole).toBool());
    list->tap(0);
    drainEvents();
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(changes, 0) << "placeholder rows take no taps";
}

TEST_F(SelectionEditorTest, InlineAsksForMissingEquipmentOnEveryTap)
{
    config.selectedOptions = std::vector<std::string>{"row", "ring-row"};
    auto inlineCard = editor(AbilityExerciseSelectionViewModel::Mode::Inline);
    tap(*inlineCard, "ring-row");
    EXPECT_EQ(dialogs.title(), "Missing Equipment");
    EXPECT_EQ(dialogs.message(), "You are missing Rings. Do you want to add the missing equipment to your available equipment?");
    dialogs.answer({});
    EXPECT_EQ(selected(), (std::vector<std::string>{"row", "ring-row"}));
    tap(*inlineCard, "ring-row");
    dialogs.answer(true);
    EXPECT_EQ(equipment, (std::vector<std::string>{"Pull Up Bar", "Rings"}));
    EXPECT_EQ(selected(), std::vector<std::string>{"row"});
}

TEST_F(SelectionEditorTest, ListAsksAboutDuplicatesAndMayEmptyTheSelection)
{
    auto list = editor(AbilityExerciseSelectionViewModel::Mode::List);
    EXPECT_EQ(list->offered().front().id, "row") << "chosen presets come first";
    tap(*list, "chin-up");
    EXPECT_EQ(dialogs.title(), "Duplicate Exercise");
    EXPECT_EQ(dialogs.message(), "This exercise is already part of \"Hip Hinge\". Adding it here can lead to having the "
                                 "exercise twice in your program.");
    dialogs.answer(false);
    EXPECT_EQ(selected(), std::vector<std::string>{"row"});
    EXPECT_EQ(changes, 0);

    tap(*list, "chin-up");
    dialogs.answer(true);
    EXPECT_EQ(dialogs.title(), "Add chin-up additionally to current selection or replace current selection?");
    dialogs.dismiss();
    EXPECT_EQ(selected(), std::vector<std::string>{"row"}) << "dismissing the question changes nothing";

    tap(*list, "row");
    EXPECT_EQ(selected(), std::vector<std::string>{});
    EXPECT_EQ(config.isManuelSelection, true);
    EXPECT_EQ(changes, 1);
}

TEST_F(SelectionEditorTest, ListAsksForMissingEquipmentOnlyWhenSelecting)
{
    config.selectedOptions = std::vector<std::string>{"row", "ring-row"};
    auto list = editor(AbilityExerciseSelectionViewModel::Mode::List);
    tap(*list, "ring-row");
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(selected(), std::vector<std::string>{"row"});
    tap(*list, "ring-row");
    EXPECT_EQ(dialogs.title(), "Missing Equipment");
    dialogs.answer({});
    EXPECT_EQ(selected(), std::vector<std::string>{"row"});
}

TEST_F(SelectionEditorTest, LibraryPickIsAddedOnceAndOffered)
{
    auto list = editor(AbilityExerciseSelectionViewModel::Mode::List);
    ASSERT_TRUE(list->canOpenLibrary());
    libraryPick = byId["library-curl"];
    list->openExerciseLibrary();
    drainEvents();
    list->openExerciseLibrary();
    drainEvents();
    EXPECT_EQ(selected(), (std::vector<std::string>{"row", "library-curl"})) << "a pick already chosen is not added again";
    EXPECT_EQ(config.isManuelSelection, true);
    ASSERT_GE(list->offered().size(), 2u);
    EXPECT_EQ(list->offered()[1].id, "library-curl") << "fetched and offered among the chosen";

    libraryPick = byId["chin-up"];
    list->openExerciseLibrary();
    drainEvents();
    EXPECT_EQ(dialogs.title(), "Duplicate Exercise");
    dialogs.answer(false);
    EXPECT_EQ(selected(), (std::vector<std::string>{"row", "library-curl"}));
}

TEST_F(SelectionEditorTest, EmptiedSheetAsksToExcludeAndCancelReopens)
{
    AbilityConfig laterPhase = config;
    EvolutionCategory goal;
    goal.name = "Pull Up";
    goal.abilities = std::vector<std::string>{"pull"};
    program = std::make_shared<SequentialSchedule>();
    program->evolutionCategories = std::vector<EvolutionCategory>{goal};
    AbilityExerciseConfigViewModel card("All phases", {&config, &laterPhase}, environment(), Texts::instance());
    EXPECT_FALSE(card.showTitle());

    card.edit();
    drainEvents();
    auto *sheet = qobject_cast<PresetSelectionSheetViewModel *>(dialogs.body());
    ASSERT_NE(sheet, nullptr);
    sheet->selection()->tap(0);
    drainEvents();
    EXPECT_EQ(laterPhase.selectedOptions, std::vector<std::string>{}) << "every phase takes the change";
    sheet->close();
    drainEvents();
    EXPECT_EQ(dialogs.title(), "Remove Vertical Pull from your program?");
    EXPECT_EQ(dialogs.message(), "You unselected all exercises. Vertical Pull will be excluded from your program and no "
                                 "exercises for it will be scheduled.\n\nThis movement pattern is part of your Pull Up "
                                 "goal — your goal will no longer be trained.");
    dialogs.answer(false);
    ASSERT_EQ(dialogs.count(), 1);
    ASSERT_NE(qobject_cast<PresetSelectionSheetViewModel *>(dialogs.body()), nullptr) << "the sheet opens again";
    EXPECT_TRUE(card.editing());
    qobject_cast<PresetSelectionSheetViewModel *>(dialogs.body())->close();
    drainEvents();
    dialogs.answer(true);
    EXPECT_TRUE(card.excluded());
    EXPECT_FALSE(card.editing());
    EXPECT_EQ(card.previews()->rowCount(), 0);

    // Already excluded when opened: closing asks nothing.
    card.edit();
    drainEvents();
    qobject_cast<PresetSelectionSheetViewModel *>(dialogs.body())->close();
    drainEvents();
    EXPECT_EQ(dialogs.count(), 0);
}

} // namespace
} // namespace movara
