// The equipment rules: what the available equipment provides through its combinations, how a preset's
// requirement reads on its card, whether it is met, and toggling a choice.
#include "utils/equipment-utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace movara;

namespace {

using Names = std::vector<std::string>;
using Sets = std::vector<Names>;

struct ExpandCase {
    const char *name;
    Names available;
    Names expanded;
};

class ExpandAvailableEquipment : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandAvailableEquipment, FollowsTheCombinationsDepthFirstWithoutRepeats)
{
    EXPECT_EQ(expandAvailableEquipment(GetParam().available), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    , ExpandAvailableEquipment,
    testing::Values(
        ExpandCase{"AdjustableBench", {"Adjustable Bench"}, {"Adjustable Bench", "Incline Bench", "Decline Bench", "Flat Bench"}},
        ExpandCase{"Empty", {}, {}},
        ExpandCase{"WithoutRow", {"Yoga Mat"}, {"Yoga Mat"}},
        // "Crossover Cable" and "Parallel Cable Tower Adjustable" name each other: the walk still ends.
        ExpandCase{"CycleEnds",
                   {"Crossover Cable"},
                   {"Crossover Cable", "Parallel Cable Tower Adjustable", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
        ExpandCase{"RepeatsOnce",
                   {"Dumbbells", "Kettlebells", "Dumbbells"},
                   {"Dumbbells", "Dumbbells or Kettlebells", "Kettlebells", "Weight Plates or Kettlebells"}}),
    [](const testing::TestParamInfo<ExpandCase> &info) { return info.param.name; });

struct DisplayCase {
    const char *name;
    std::optional<Names> required;
    Names available;
    std::vector<EquipmentDisplay> shown;
};

class ResolveDisplayEquipment : public testing::TestWithParam<DisplayCase> {};

TEST_P(ResolveDisplayEquipment, ShowsWhatCoversEachRequirement)
{
    EXPECT_EQ(resolveDisplayEquipment(GetParam().required, GetParam().available), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , ResolveDisplayEquipment,
    testing::Values(
        DisplayCase{"ProvidedByACombination", Names{"Flat Bench"}, {"Adjustable Bench"}, {{"Adjustable Bench", false}}},
        DisplayCase{"TwoRequirementsOneProvider", Names{"Flat Bench", "Incline Bench"}, {"Adjustable Bench"},
                    {{"Adjustable Bench", false}}},
        DisplayCase{"ExactBeforeProvider", Names{"Flat Bench"}, {"Adjustable Bench", "Flat Bench"}, {{"Flat Bench", false}}},
        DisplayCase{"NothingProvides", Names{"Barbell", "Flat Bench"}, {"Adjustable Bench"},
                    {{"Barbell", true}, {"Adjustable Bench", false}}},
        // The provider shown first keeps its place when a later requirement is met by its own name.
        DisplayCase{"FirstOccurrenceWins", Names{"Incline Bench", "Adjustable Bench"}, {"Adjustable Bench"},
                    {{"Adjustable Bench", false}}},
        DisplayCase{"NoRequirement", std::nullopt, {"Dumbbells"}, {}},
        DisplayCase{"EmptyRequirement", Names{}, {"Dumbbells"}, {}}),
    [](const testing::TestParamInfo<DisplayCase> &info) { return info.param.name; });

struct RequirementCase {
    const char *name;
    std::optional<Names> required;
    Names available;
    std::optional<Sets> alternatives;
    bool has;
};

class HasRequiredEquipment : public testing::TestWithParam<RequirementCase> {};

TEST_P(HasRequiredEquipment, AnswersAndIsMissingSaysTheOpposite)
{
    const RequirementCase &c = GetParam();
    EXPECT_EQ(hasRequiredEquipment(c.required, c.available, c.alternatives), c.has);
    EXPECT_EQ(isMissingEquipment(c.required, c.available, c.alternatives), !c.has);
}

INSTANTIATE_TEST_SUITE_P(
    , HasRequiredEquipment,
    testing::Values(
        RequirementCase{"ProvidedByACombination", Names{"Flat Bench"}, {"Adjustable Bench"}, std::nullopt, true},
        RequirementCase{"UnprovidedValue", Names{"Flat Bench", "Barbell"}, {"Adjustable Bench"}, std::nullopt, false},
        RequirementCase{"OneFullSetIsEnough", Names{"Barbell"}, {"Gymnastic Rings"},
                        Sets{{"Barbell", "Flat Bench"}, {"Pull Up Bar or Gymnastic Rings"}}, true},
        // The sets replace the plain list, even when that list alone would be met.
        RequirementCase{"SetsReplaceThePlainList", Names{"Dumbbells"}, {"Dumbbells"}, Sets{{"Barbell"}, {"Rack"}}, false},
        RequirementCase{"AnEmptySetIsMet", Names{"Barbell"}, {}, Sets{{"Barbell"}, {}}, true},
        RequirementCase{"EmptySetListFallsBackToThePlainList", Names{"Barbell"}, {"Dumbbells"}, Sets{}, false},
        RequirementCase{"NothingRequired", std::nullopt, {}, std::nullopt, true},
        RequirementCase{"EmptyRequirement", Names{}, {}, std::nullopt, true}),
    [](const testing::TestParamInfo<RequirementCase> &info) { return info.param.name; });

TEST(ToggleEquipmentSelection, TwiceLeavesTheListAsItWasApartFromThePlace)
{
    Names selection{"Dumbbells", "Barbell"};
    toggleEquipmentSelection(selection, "Rack");
    EXPECT_EQ(selection, (Names{"Dumbbells", "Barbell", "Rack"}));
    toggleEquipmentSelection(selection, "Rack");
    EXPECT_EQ(selection, (Names{"Dumbbells", "Barbell"}));

    toggleEquipmentSelection(selection, "Dumbbells");
    EXPECT_EQ(selection, (Names{"Barbell"}));
    toggleEquipmentSelection(selection, "Dumbbells");
    EXPECT_EQ(selection, (Names{"Barbell", "Dumbbells"}));
}

TEST(ToggleEquipmentSelection, RemovesOnlyTheFirstOccurrence)
{
    Names selection{"Barbell", "Dumbbells", "Barbell"};
    toggleEquipmentSelection(selection, "Barbell");
    EXPECT_EQ(selection, (Names{"Dumbbells", "Barbell"}));
}

} // namespace
