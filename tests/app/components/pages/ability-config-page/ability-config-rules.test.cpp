#include "components/pages/ability-config-page/ability-inclusion.rules.h"
#include "components/pages/ability-config-page/ability-prescription.rules.h"
#include "components/pages/ability-config-page/ability-volume.rules.h"
#include "components/pages/ability-config-page/exercise-selection.rules.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace movara {
namespace {

// ---- The share-out of a category's weekly total ---------------------------------------------------------

/// An ability of a category with the weekly volume it had when the page opened, and a cap of whole sets
/// made from one chosen exercise on capDays days of three sets.
ProgramAbility shareOutAbility(double original, double capSets, bool withMap = true)
{
    ProgramAbility ability;
    ability.key = "ability-" + std::to_string(static_cast<int>(original * 10));
    ability.originalWeeklyVolume = {{"phase-1", original}};
    if (withMap)
        ability.weeklyVolume = PhaseMap<double>{{"phase-1", original}};
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"preset"}}};
    ability.maxVolumePerDay = PhaseMap<int64_t>{{"phase-1", 1}};
    ability.availableDays = PhaseMap<double>{{"phase-1", capSets}};
    return ability;
}

struct CategoryShareOutCase {
    const char *name;
    std::vector<double> originals;
    std::vector<double> caps;
    double newTotal;
    std::vector<double> expected;
};

void PrintTo(const CategoryShareOutCase &c, std::ostream *out) { *out << c.name; }

class CategoryShareOut : public testing::TestWithParam<CategoryShareOutCase> {};

TEST_P(CategoryShareOut, WritesEachAbilitysShare)
{
    const auto &c = GetParam();
    ProgramAbilityCategory category;
    category.abilities = std::vector<ProgramAbility>{};
    for (size_t i = 0; i < c.originals.size(); ++i)
        category.abilities->push_back(shareOutAbility(c.originals[i], c.caps[i]));
    ASSERT_DOUBLE_EQ(category.abilities->front().maxVolume("phase-1"), c.caps.front()) << "the fixture's cap";

    abilityVolume::distributeCategoryVolume(category, "phase-1", c.newTotal);

    std::vector<double> written;
    for (const auto &ability : *category.abilities)
        written.push_back(abilityVolume::programAbilityVolume(ability, "phase-1"));
    EXPECT_EQ(written, c.expected);
    EXPECT_FALSE(category.abilities->front().isManualVolume.has_value()) << "a share-out is no hand-set volume";
}

INSTANTIATE_TEST_SUITE_P(
    , CategoryShareOut,
    testing::Values(CategoryShareOutCase{"SixToTwoWithRoom", {6, 2}, {9, 9}, 10, {7.5, 2.5}},
                    // The first is capped at 5; its 2.5 sets go to the second in half sets.
                    CategoryShareOutCase{"CapHandsTheRestOn", {6, 2}, {5, 9}, 10, {5, 5}},
                    // More than both caps hold: each ends at its cap and the rest is dropped.
                    CategoryShareOutCase{"BeyondEveryCap", {6, 2}, {5, 3}, 20, {5, 3}},
                    // Shares rounded to half sets: 1/3 of 10 is 3.33, which is 3.5.
                    CategoryShareOutCase{"RoundedToHalfSets", {1, 2}, {9, 9}, 10, {3.5, 6.5}},
                    // Without any volume to weigh by the shares are undefined: the volumes stay.
                    CategoryShareOutCase{"ZeroWeightsChangeNothing", {0, 0}, {9, 9}, 10, {0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CategoryShareOutRecords, AbilityWithoutMapPassesItsShareOn)
{
    ProgramAbilityCategory category;
    category.abilities = std::vector<ProgramAbility>{shareOutAbility(4, 9, false), shareOutAbility(4, 9)};
    abilityVolume::distributeCategoryVolume(category, "phase-1", 8);
    EXPECT_FALSE((*category.abilities)[0].weeklyVolume.has_value());
    // Its 4 sets go round in half sets, and it takes its turn in every pass without holding any: the second
    // ends with half of them.
    EXPECT_EQ(abilityVolume::programAbilityVolume((*category.abilities)[1], "phase-1"), 6);
}

TEST(CategorySlider, StepsOfHalfASetOrNone)
{
    EXPECT_EQ(abilityVolume::categorySliderDivisions(6), 12);
    EXPECT_EQ(abilityVolume::categorySliderDivisions(0), std::nullopt);
    EXPECT_EQ(abilityVolume::categorySliderDivisions(0.4), std::nullopt) << "moves without steps";
}

// ---- The configuration sliders ----------------------------------------------------------------------------

AbilityConfig sliderConfig(std::optional<int64_t> total, std::optional<int64_t> calculated, int chosen)
{
    AbilityConfig config;
    config.totalVolume = total;
    config.calculatedTotalVolume = calculated;
    config.selectedOptions = std::vector<std::string>(static_cast<size_t>(chosen), "preset");
    config.availableDays = 2;
    config.maxVolumePerDay = 3;
    return config;
}

TEST(AbilityVolumeRules, MaximumOfSixHasTwelveStepsAndStoresWholeSets)
{
    AbilityConfig config = sliderConfig(4, 4, 1);
    ASSERT_EQ(config.maxTotalVolume(), 6);
    EXPECT_EQ(abilityVolume::sliderDivisions(config.maxTotalVolume()), 12);
    abilityVolume::moveInlineVolume(config, 3.5);
    EXPECT_EQ(config.totalVolume, 3);
    EXPECT_EQ(config.isManualVolume, true);
}

TEST(AbilityVolumeRules, WithoutChoiceTheSliderIsLockedAtZero)
{
    const AbilityConfig config = sliderConfig(std::nullopt, std::nullopt, 0);
    EXPECT_EQ(config.maxTotalVolume(), 0);
    EXPECT_EQ(abilityVolume::sliderDivisions(0), 1);
    EXPECT_FALSE(abilityVolume::hasSelectedOptions(config));
    EXPECT_EQ(abilityVolume::weeklySets(config, 4), 0) << "an absent total counts 0 sets";
}

TEST(AbilityVolumeRules, BackAtTheCalculatedTotalKeepsTheMarkAndResetClearsIt)
{
    AbilityConfig config = sliderConfig(4, 4, 1);
    abilityVolume::moveVolumeSlider(config, 4.5);
    EXPECT_FALSE(config.isManualVolume.has_value()) << "4 sets are the calculated total";
    abilityVolume::moveVolumeSlider(config, 5);
    EXPECT_EQ(config.isManualVolume, true);
    abilityVolume::moveVolumeSlider(config, 4);
    EXPECT_EQ(config.isManualVolume, true) << "kept as it was";
    EXPECT_TRUE(abilityVolume::canResetVolume(config));
    abilityVolume::resetToCalculatedVolume(config);
    EXPECT_EQ(config.totalVolume, 4);
    EXPECT_EQ(config.isManualVolume, false);
    EXPECT_FALSE(abilityVolume::canResetVolume(config));
}

TEST(AbilityVolumeRules, WeekCountOfZeroCountsAsOneWeek)
{
    const AbilityConfig config = sliderConfig(6, std::nullopt, 1);
    EXPECT_EQ(abilityVolume::weeklySets(config, 0), 6);
    EXPECT_FALSE(std::isnan(abilityVolume::weeklySets(config, 0)));
    EXPECT_EQ(abilityVolume::roundedWeeklySets(sliderConfig(5, std::nullopt, 1), 2), 3) << "2.5 rounds away from zero";
}

struct VolumeWarningCase {
    const char *name;
    int64_t phaseDays;
    double volume;
    std::optional<double> minimum;
};

void PrintTo(const VolumeWarningCase &c, std::ostream *out) { *out << c.name; }

class TooLittleVolume : public testing::TestWithParam<VolumeWarningCase> {};

TEST_P(TooLittleVolume, WarnsBelowTheMinimumOfThePhase)
{
    ProgramAbility ability = shareOutAbility(0, 9);
    ability.weeklyVolume = PhaseMap<double>{{"phase-1", GetParam().volume}};
    ability.minVolumePerDay = PhaseMap<int64_t>{{"default", 4}};
    EXPECT_EQ(abilityVolume::tooLowVolumeMinimum(ability, "phase-1", GetParam().phaseDays), GetParam().minimum);
}

INSTANTIATE_TEST_SUITE_P(, TooLittleVolume,
                         testing::Values(VolumeWarningCase{"FourteenDaysHalveTheMinimum", 14, 1.5, 2.0},
                                         VolumeWarningCase{"FourteenDaysAtTheMinimum", 14, 2, std::nullopt},
                                         VolumeWarningCase{"SevenDays", 7, 3.5, 4.0},
                                         VolumeWarningCase{"ZeroNeverWarns", 7, 0, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProgramAbilityVolumeRules, DefaultSelectionKeepsThePhaseSliderEnabled)
{
    ProgramAbility ability;
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {}}, {"default", {"preset"}}};
    EXPECT_TRUE(abilityVolume::programAbilityHasSelection(ability, "phase-1"));
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {}}};
    EXPECT_FALSE(abilityVolume::programAbilityHasSelection(ability, "phase-1"));
}

TEST(ProgramAbilityVolumeRules, MoveWritesUnroundedAndMarksTheKey)
{
    ProgramAbility ability = shareOutAbility(2, 9);
    ability.isManuelSelection = PhaseMap<bool>{};
    abilityVolume::moveProgramAbilityVolume(ability, "phase-1", 3.5);
    EXPECT_EQ(abilityVolume::programAbilityVolume(ability, "phase-1"), 3.5);
    EXPECT_EQ(forPhase(ability.isManuelSelection, "phase-1"), true);
    EXPECT_EQ(ability.isManualVolume, true);
}

// ---- Inclusion and overrides -------------------------------------------------------------------------------

TEST(AbilityInclusionRules, ManualReasonLocksWithoutACard)
{
    AbilityConfig config;
    config.excludeReason = "manual";
    EXPECT_TRUE(abilityInclusion::isExcluded(config));
    EXPECT_EQ(abilityInclusion::cardFor(config).card, abilityInclusion::Card::None);
    config.excludeReason = "someNewReason";
    EXPECT_EQ(abilityInclusion::cardFor(config).card, abilityInclusion::Card::Excluded);
}

TEST(AbilityInclusionRules, StatusLines)
{
    AbilityConfig config;
    EXPECT_EQ(abilityInclusion::combinedStatus(config), abilityInclusion::Status::NoExercises);
    config.options = std::vector<ExercisePreset>{ExercisePreset::skeleton()};
    EXPECT_EQ(abilityInclusion::combinedStatus(config), abilityInclusion::Status::LowRatio);
    config.weeklyVolume = 3;
    config.isManualVolume = true;
    config.totalVolume = 0;
    EXPECT_EQ(abilityInclusion::combinedStatus(config), abilityInclusion::Status::ZeroVolume);
    EXPECT_EQ(abilityInclusion::phaseStatus(config), abilityInclusion::Status::Included) << "the phase card tells only the missing volume";
    config.isManuelSelection = true;
    config.selectedOptions = std::vector<std::string>{};
    EXPECT_EQ(abilityInclusion::combinedStatus(config), abilityInclusion::Status::ManuallyExcluded);
    EXPECT_TRUE(abilityInclusion::isExcluded(config));
}

TEST(AbilityInclusionRules, OverridesReachEveryGroupAndKeepTheReasonOnce)
{
    AbilityConfig first;
    first.excludeReason = "injury";
    AbilityConfig second; // a group where the generator had no reason
    const std::vector<AbilityConfig *> configs{&first, &second};

    abilityInclusion::includeAnyway(configs, "injury");
    abilityInclusion::removeOverride(configs, "injury");
    abilityInclusion::includeAnyway(configs, "injury");
    for (const AbilityConfig *config : configs) {
        EXPECT_EQ(config->includeDespiteExclusion, std::vector<std::string>{"injury"});
        EXPECT_FALSE(config->excludeReason.has_value());
        EXPECT_EQ(config->overriddenExcludeReason, "injury");
    }
    abilityInclusion::removeOverride(configs, "injury");
    for (const AbilityConfig *config : configs) {
        EXPECT_EQ(config->includeDespiteExclusion, std::vector<std::string>{});
        EXPECT_EQ(config->excludeReason, "injury");
        EXPECT_FALSE(config->overriddenExcludeReason.has_value());
    }
    EXPECT_TRUE(abilityInclusion::includeNeedsConfirmation("injury"));
    EXPECT_FALSE(abilityInclusion::includeNeedsConfirmation("muscleGroupPriority"));
}

// ---- Prescription pills and rest steps ---------------------------------------------------------------------

const abilityPrescription::PillWords kPillWords{"Reps", "Sec."};

struct PrescriptionRestCase {
    const char *name;
    std::optional<int64_t> rest;
    std::optional<int64_t> afterMinus;
    std::optional<int64_t> afterPlus;
    const char *shown;
};

void PrintTo(const PrescriptionRestCase &c, std::ostream *out) { *out << c.name; }

class PrescriptionRestSteps : public testing::TestWithParam<PrescriptionRestCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(PrescriptionRestSteps, StepsNeverGoBelowZero)
{
    const auto &c = GetParam();
    ExercisePrescription prescription;
    prescription.rest = c.rest;
    EXPECT_EQ(abilityPrescription::restValue(prescription), c.shown);
    ExercisePrescription minus = prescription;
    const bool changed = abilityPrescription::stepRestDown(minus);
    EXPECT_EQ(minus.rest, c.afterMinus);
    EXPECT_EQ(changed, c.afterMinus != c.rest);
    ExercisePrescription plus = prescription;
    abilityPrescription::stepRestUp(plus);
    EXPECT_EQ(plus.rest, c.afterPlus);
}

INSTANTIATE_TEST_SUITE_P(, PrescriptionRestSteps,
                         testing::Values(PrescriptionRestCase{"Five", 5, 5, 15, "00:05"}, PrescriptionRestCase{"Ninety", 90, 80, 100, "01:30"},
                                         PrescriptionRestCase{"Absent", std::nullopt, std::nullopt, std::nullopt, "00:00"},
                                         PrescriptionRestCase{"AsNeeded", -2, -2, 8, "Rest as needed"}),
                         [](const auto &info) { return std::string(info.param.name); });

ExerciseBehavior goalBehavior(std::optional<bool> useRepGoal, std::optional<bool> useSecondsGoal)
{
    ExerciseBehavior behavior;
    behavior.goal = 30;
    behavior.useRepGoal = useRepGoal;
    behavior.useSecondsGoal = useSecondsGoal;
    return behavior;
}

TEST(PrescriptionPills, GoalIsInRepsOnlyWhenSecondsAreNotAskedFor)
{
    ExercisePrescription prescription;
    prescription.behavior = goalBehavior(true, std::nullopt);
    EXPECT_TRUE(abilityPrescription::isRepGoal(prescription)) << "an absent seconds flag counts as false";
    EXPECT_EQ(abilityPrescription::goalValue(prescription, kPillWords), "30 Reps");
    prescription.behavior = goalBehavior(true, true);
    EXPECT_EQ(abilityPrescription::goalValue(prescription, kPillWords), "30 Sec.");
    prescription.behavior = goalBehavior(std::nullopt, std::nullopt);
    EXPECT_FALSE(abilityPrescription::isRepGoal(prescription));
}

TEST(PrescriptionPills, RangeAndIntensityReadTheGeneralBehaviourWithoutADynamicOne)
{
    ExercisePrescription prescription;
    ExerciseBehavior general;
    general.repRange = "8-12";
    general.repRangeMetric.reset();
    prescription.behavior = general;
    EXPECT_TRUE(abilityPrescription::showsRepRange(prescription));
    EXPECT_EQ(abilityPrescription::repRangeValue(prescription, kPillWords), "8-12 Reps ") << "no bracket without a static range";
    EXPECT_EQ(abilityPrescription::intensityValue(prescription), "- ");
    ExerciseBehavior still;
    still.repRange = "20-30";
    still.repRangeMetric.reset();
    still.intensity = "2";
    prescription.staticBehavior = still;
    EXPECT_EQ(abilityPrescription::repRangeValue(prescription, kPillWords), "8-12 Reps (20-30 Sec.)");
    EXPECT_EQ(abilityPrescription::intensityValue(prescription), "- (2)");
    EXPECT_FALSE(abilityPrescription::showsGoal(prescription));
}

TEST(PrescriptionPills, RestoreGivesBackTheBehavioursAndTheMark)
{
    ExercisePrescription prescription;
    ExerciseBehavior general;
    general.repRange = "8-12";
    prescription.behavior = general;
    const auto before = abilityPrescription::snapshot(prescription, std::nullopt);
    abilityPrescription::dynamicBehavior(prescription)->repRange = "3-5";
    EXPECT_EQ(abilityPrescription::restore(prescription, before), std::nullopt);
    EXPECT_EQ(prescription.behavior->repRange, "8-12");
}

// ---- Exercise selection ------------------------------------------------------------------------------------

ExercisePreset selectionPreset(const std::string &id, std::vector<std::string> equipment = {})
{
    ExercisePreset preset;
    preset.id = id;
    preset.name = id;
    preset.presetId = id;
    if (!equipment.empty())
        preset.equipment = std::move(equipment);
    return preset;
}

TEST(ExerciseSelectionRules, ChipsInOrderForBothRules)
{
    ExercisePreset preset = selectionPreset("press", {"Flat Bench", "Barbell"});
    preset.tags = std::vector<std::string>{"Strength"};
    preset.evolutionUnlocked = false;
    const exerciseSelection::ChipWords words{"Missing Equipment", "Not Unlocked Yet"};
    const auto text = [](const std::vector<exerciseSelection::Chip> &chips) {
        std::vector<std::string> out;
        for (const auto &chip : chips)
            out.push_back(chip.text + (chip.fill == exerciseSelection::ChipFill::MissingEquipment ? "!" : ""));
        return out;
    };
    // The plain names: a bench that the adjustable one provides still counts as missing.
    EXPECT_EQ(text(exerciseSelection::getExerciseSelectionChips(preset, {"Adjustable Bench", "Barbell"},
                                                                exerciseSelection::ChipRules::Plain, words)),
              (std::vector<std::string>{"Missing Equipment", "Flat Bench!", "Barbell", "Strength", "Not Unlocked Yet"}));
    // The equipment rules: the adjustable bench provides it and is shown in its place.
    EXPECT_EQ(text(exerciseSelection::getExerciseSelectionChips(preset, {"Adjustable Bench", "Barbell"},
                                                                exerciseSelection::ChipRules::Combined, words)),
              (std::vector<std::string>{"Adjustable Bench", "Barbell", "Strength", "Not Unlocked Yet"}));
}

TEST(ExerciseSelectionRules, NestedGroupsNeedOneWholeGroup)
{
    ExercisePreset preset = selectionPreset("row", {"Cable Tower"});
    preset.requireEquipmentNew = NestedEquipment{{"Dumbbells", "Flat Bench"}, {"Rings"}};
    EXPECT_FALSE(exerciseSelection::isMissingEquipment(preset, {"Rings"})) << "the plain list is not looked at";
    EXPECT_TRUE(exerciseSelection::isMissingEquipment(preset, {"Dumbbells"}));
    EXPECT_EQ(exerciseSelection::missingRequiredEquipment(preset, {"Cable Tower", "Dumbbells"}),
              std::vector<std::string>{"Flat Bench"})
        << "the plain names are there: the question names what the first group lacks";
    EXPECT_EQ(exerciseSelection::missingRequiredEquipment(preset, {"Dumbbells"}), std::vector<std::string>{"Cable Tower"});
}

TEST(ExerciseSelectionRules, AddingKeepsOneIdAndReplaceEmptiesFirst)
{
    AbilityConfig config;
    exerciseSelection::addToSelection(config, "a", false);
    exerciseSelection::addToSelection(config, "a", false);
    EXPECT_EQ(config.selectedOptions, std::vector<std::string>{"a"});
    exerciseSelection::addToSelection(config, "b", false);
    exerciseSelection::addToSelection(config, "c", true);
    EXPECT_EQ(config.selectedOptions, std::vector<std::string>{"c"});
}

TEST(ExerciseSelectionRules, ConflictsSkipTheSameAbilityInOtherPhases)
{
    AbilityConfig pull;
    pull.key = "pull";
    AbilityConfig pullLater = pull;
    pullLater.selectedOptions = std::vector<std::string>{"row"};
    AbilityConfig hinge;
    hinge.key = "hinge";
    hinge.selectedOptions = std::vector<std::string>{"row"};
    EXPECT_EQ(exerciseSelection::findConflictingAbility({&pullLater}, pull, "row"), std::nullopt);
    EXPECT_EQ(exerciseSelection::findConflictingAbility({&pullLater, &hinge}, pull, "row"), "hinge") << "named by key without a name";
    hinge.name = "Hip Hinge";
    EXPECT_EQ(exerciseSelection::findConflictingAbility({&hinge}, pull, "row"), "Hip Hinge");
}

TEST(ExerciseSelectionRules, SelectedFirstInFetchedOrder)
{
    AbilityConfig config;
    config.selectedOptions = std::vector<std::string>{"d", "b"};
    std::vector<std::string> order;
    for (const auto &preset : exerciseSelection::orderOffered(
             {selectionPreset("a"), selectionPreset("b"), selectionPreset("c"), selectionPreset("d")}, config))
        order.push_back(preset.id);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST(ExerciseSelectionRules, ShareSelectionReachesEveryPhase)
{
    AbilityConfig first;
    first.selectedOptions = std::vector<std::string>{"a"};
    first.isManuelSelection = true;
    AbilityConfig second;
    exerciseSelection::shareSelection({&first, &second}, first);
    EXPECT_EQ(second.selectedOptions, first.selectedOptions);
    EXPECT_EQ(second.isManuelSelection, true);
}

} // namespace
} // namespace movara
