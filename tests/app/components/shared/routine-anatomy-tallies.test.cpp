#include "components/shared/interactive-anatomy-view/routine-anatomy-tallies.h"

#include <gtest/gtest.h>

using namespace movara::anatomy;

namespace {

TEST(RoutineAnatomyTallies, SumSetsPerRoleWithSynonymsAndRepeats)
{
    const std::vector<RoutineExerciseMuscles> exercises = {
        {3, {"Chest"}, {}, {}, {}},
        {std::nullopt, {"Lat", "Lat"}, {"Bicep"}, {}, {}},
        {0, {}, {}, {"Hamstrings"}, {}},
    };
    const RoutineVolumes volumes = routineVolumes(exercises);
    EXPECT_EQ(volumes.primary.at("Chest"), 3);
    EXPECT_EQ(volumes.primary.at("Upper Chest"), 3);
    EXPECT_EQ(volumes.primary.at("Lower Chest"), 3);
    // An absent set count counts 1; a name listed twice counts twice on the figure.
    EXPECT_EQ(volumes.primary.at("Lat"), 2);
    EXPECT_EQ(volumes.secondary.at("Bicep"), 1);
    // A 0-set exercise still makes its entry.
    EXPECT_EQ(volumes.primaryStretched.at("Hamstrings"), 0);

    // In the sheet a name listed twice counts once.
    const RoutineSheetTallies lat = routineSheetTallies(exercises, "Lat");
    EXPECT_EQ(lat.primary.total, 1);
    EXPECT_EQ(lat.primary.exercises, (std::vector<size_t>{1}));
    const RoutineSheetTallies upper = routineSheetTallies(exercises, "Upper Chest");
    EXPECT_EQ(upper.primary.exercises, (std::vector<size_t>{0}));
}

struct RoutineSummaryCase {
    int primary;
    int secondary;
    std::optional<long> trained;
};

class RoutineTrainedSummary : public testing::TestWithParam<RoutineSummaryCase> {};

TEST_P(RoutineTrainedSummary, RoundsHalvesAwayFromZero)
{
    const RoutineSummaryCase &c = GetParam();
    std::vector<RoutineExerciseMuscles> exercises;
    if (c.primary)
        exercises.push_back({c.primary, {"Lat"}, {}, {}, {}});
    if (c.secondary)
        exercises.push_back({c.secondary, {}, {"Lat"}, {}, {}});
    const RoutineSheetTallies tallies = routineSheetTallies(exercises, "Lat");
    EXPECT_EQ(tallies.trainedSets(), c.trained);
    EXPECT_EQ(tallies.stretchedSets(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, RoutineTrainedSummary,
                         testing::Values(RoutineSummaryCase{3, 3, 5}, RoutineSummaryCase{0, 1, 1},
                                         RoutineSummaryCase{2, 0, 2}, RoutineSummaryCase{0, 0, std::nullopt}));

TEST(RoutineAnatomyTallies, ListAZeroSetExerciseOnlyWhenItsRoleCounts)
{
    const std::vector<RoutineExerciseMuscles> onlyZero = {{0, {"Lat"}, {}, {}, {}}};
    const RoutineSheetTallies alone = routineSheetTallies(onlyZero, "Lat");
    EXPECT_FALSE(RoutineSheetTallies::shows(alone.primary));
    EXPECT_TRUE(alone.noExercisesIncluded());

    const std::vector<RoutineExerciseMuscles> withOther = {{0, {"Lat"}, {}, {}, {}}, {2, {"Lat"}, {}, {}, {}}};
    const RoutineSheetTallies both = routineSheetTallies(withOther, "Lat");
    EXPECT_TRUE(RoutineSheetTallies::shows(both.primary));
    EXPECT_EQ(both.primary.exercises, (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(both.noExercisesIncluded());

    // No exercises, or nothing selected: nothing counts.
    EXPECT_TRUE(routineSheetTallies({}, "Lat").noExercisesIncluded());
    EXPECT_TRUE(routineSheetTallies(withOther, std::nullopt).noExercisesIncluded());
}

} // namespace
