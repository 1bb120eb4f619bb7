#include "components/selection-views/preset-filter-dialog.view-model.h"

#include "models/preset-filters.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using Names = PresetFilters::Names;

namespace {

struct PresetFiltersCase {
    const char *tag;
    PresetFilters filters;
    bool modality;
    std::optional<bool> mobility;
    bool active;
    int count;
};

class PresetFiltersGetters : public ::testing::TestWithParam<PresetFiltersCase> {};

TEST_P(PresetFiltersGetters, FollowTheChosenFields)
{
    const PresetFiltersCase &c = GetParam();
    EXPECT_EQ(c.filters.hasActiveModalityFilter(), c.modality);
    EXPECT_EQ(c.filters.isMobilityFilter(), c.mobility);
    EXPECT_EQ(c.filters.hasActiveFilters(), c.active);
    EXPECT_EQ(c.filters.activeFilterCount(), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetFiltersGetters,
    ::testing::Values(PresetFiltersCase{"empty", {}, false, std::nullopt, false, 0},
                      PresetFiltersCase{"bothModalities", {.modalities = {"strength", "mobility"}}, false, std::nullopt, false, 0},
                      PresetFiltersCase{"onlyStrength", {.modalities = {"strength"}}, true, false, true, 1},
                      PresetFiltersCase{"onlyMobility", {.modalities = {"mobility"}}, true, true, true, 1},
                      PresetFiltersCase{"everything",
                                        {.muscleGroups = {"Chest", "Lat"}, .equipment = {"Bands"}, .noEquipment = true,
                                         .modalities = {"mobility"}},
                                        true, true, true, 5}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(PresetFiltersValue, CopyWithKeepsWhatIsNotGivenAndLeavesTheReceiver)
{
    const PresetFilters start{.muscleGroups = {"Chest"}, .equipment = {"Bands"}};
    const PresetFilters copy = start.copyWith({}, Names{}, true);
    EXPECT_EQ(copy.muscleGroups, Names{"Chest"});
    EXPECT_TRUE(copy.equipment.empty());
    EXPECT_TRUE(copy.noEquipment);
    EXPECT_EQ(start.equipment, Names{"Bands"});
    EXPECT_FALSE(PresetFilters::empty().hasActiveFilters());
}

class PresetFilterSheet : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::vector<PresetFilters> applied;

    std::unique_ptr<PresetFilterDialogViewModel> open(PresetFilters filters = {})
    {
        return std::make_unique<PresetFilterDialogViewModel>(
            std::move(filters), std::vector<EquipmentCategory>{},
            [this](const PresetFilters &value) { applied.push_back(value); });
    }
};

TEST_F(PresetFilterSheet, BothModalitiesTickedCountNothing)
{
    auto sheet = open();
    EXPECT_FALSE(sheet->typeOpen() || sheet->muscleOpen() || sheet->equipmentOpen()) << "all sections start closed";
    EXPECT_FALSE(sheet->showClear());
    sheet->toggleModality("strength");
    EXPECT_EQ(sheet->typeBadge(), "1");
    EXPECT_EQ(sheet->applyText(), "Apply (1)");
    EXPECT_EQ(sheet->filters().isMobilityFilter(), false);
    sheet->toggleModality("mobility");
    EXPECT_EQ(sheet->typeBadge(), "");
    EXPECT_EQ(sheet->applyText(), "Apply");
    EXPECT_EQ(sheet->filters().isMobilityFilter(), std::nullopt);
}

TEST_F(PresetFilterSheet, NoEquipmentAndTickedEquipmentExcludeEachOther)
{
    auto sheet = open();
    sheet->toggleEquipment("Bands");
    sheet->toggleNoEquipment();
    EXPECT_TRUE(sheet->filters().noEquipment);
    EXPECT_TRUE(sheet->filters().equipment.empty());
    EXPECT_TRUE(sheet->selectedEquipment().empty());
    EXPECT_EQ(sheet->equipmentBadge(), "1");
    sheet->toggleEquipment("Dumbbells");
    EXPECT_FALSE(sheet->filters().noEquipment);
    EXPECT_EQ(sheet->selectedEquipment(), Names{"Dumbbells"});
    EXPECT_TRUE(PresetFilters::holds(sheet->filters().equipment, "Dumbbells"));
}

TEST_F(PresetFilterSheet, ANameThatImpliesOthersCountsOnceInTheSheetAndFullyInTheValue)
{
    auto sheet = open();
    sheet->toggleEquipment("Adjustable Cable Tower");
    EXPECT_EQ(sheet->filters().equipment, (Names{"Adjustable Cable Tower", "Bottom Cable", "Top Cable"}));
    EXPECT_EQ(sheet->equipmentBadge(), "1");
    EXPECT_EQ(sheet->applyText(), "Apply (1)");
    EXPECT_EQ(sheet->filters().activeFilterCount(), 3);

    // Unticking one of two names that share implied names keeps the shared ones; the unticked name itself
    // leaves, although the other ticked name implies it too.
    sheet->toggleEquipment("Crossover Cable");
    sheet->toggleEquipment("Adjustable Cable Tower");
    const Names left = sheet->filters().equipment;
    EXPECT_EQ(sheet->selectedEquipment(), Names{"Crossover Cable"});
    EXPECT_FALSE(PresetFilters::holds(left, "Adjustable Cable Tower"));
    for (const char *kept : {"Crossover Cable", "Bottom Cable", "Top Cable", "Parallel Cable Tower Adjustable"})
        EXPECT_TRUE(PresetFilters::holds(left, kept)) << kept;

    // Re-opened after applying, every expanded name shows as ticked and counts.
    sheet->apply();
    ASSERT_EQ(applied.size(), 1u);
    auto again = open(applied.back());
    EXPECT_EQ(again->selectedEquipment(), applied.back().equipment);
    EXPECT_TRUE(again->equipmentOpen());
    EXPECT_EQ(again->equipmentBadge(), QString::number(applied.back().equipment.size()));
}

TEST_F(PresetFilterSheet, ClearHandsOverTheEmptyValueAndStaysOpen)
{
    auto sheet = open(PresetFilters{.muscleGroups = {"Chest"}, .noEquipment = true});
    EXPECT_TRUE(sheet->muscleOpen() && sheet->equipmentOpen());
    EXPECT_TRUE(sheet->showClear());
    int closes = 0;
    QObject::connect(sheet.get(), &PresetFilterDialogViewModel::closeRequested, [&] { ++closes; });
    sheet->clear();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FALSE(applied[0].hasActiveFilters());
    EXPECT_FALSE(sheet->showClear());
    EXPECT_EQ(sheet->applyText(), "Apply");
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(sheet->result().isFinished());

    sheet->dismiss();
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(sheet->result().isFinished());
    EXPECT_EQ(sheet->result().result(), std::nullopt);
    EXPECT_EQ(applied.size(), 1u) << "closing applies nothing";
}

TEST_F(PresetFilterSheet, CategoriesAndTitlesFollowTheFixedTable)
{
    auto sheet = open();
    const QVariantList sections = sheet->muscleSections();
    ASSERT_EQ(sections.size(), 5);
    EXPECT_EQ(sections[0].toMap()["title"].toString(), "Chest & Shoulders");
    EXPECT_EQ(sections[4].toMap()["rows"].toList().size(), 8);
    EXPECT_EQ(PresetFilterDialogViewModel::muscleGroupCategoryTitle("neck"), "neck");
    EXPECT_TRUE(sheet->equipmentSections().isEmpty()) << "no categories: only the no-equipment row";
}

} // namespace
