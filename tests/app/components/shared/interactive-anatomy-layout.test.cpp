#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/interactive-anatomy-layout.h"

#include <gtest/gtest.h>

#include <memory>

using namespace movara::anatomy;

namespace {

struct RowCase {
    const char *name;
    double width;
    bool female;
    bool hasFigures;
    double slot;
    double front;
    double back;
};

class FigureRow : public testing::TestWithParam<RowCase> {};

TEST_P(FigureRow, SizesEachFigureFromHalfTheWidthLessTheGap)
{
    const RowCase &c = GetParam();
    const FigureRowLayout row = figureRowLayout(c.width, c.female);
    EXPECT_EQ(row.hasFigures, c.hasFigures);
    EXPECT_DOUBLE_EQ(row.slotWidth, c.slot);
    EXPECT_DOUBLE_EQ(row.front.width(), c.slot);
    EXPECT_DOUBLE_EQ(row.front.height(), c.front);
    EXPECT_DOUBLE_EQ(row.back.height(), c.back);
    EXPECT_DOUBLE_EQ(row.height, std::max(c.front, c.back));
}

INSTANTIATE_TEST_SUITE_P(
    , FigureRow,
    testing::Values(RowCase{"male400", 400, false, true, 192, 355.7068965517241, 350.3829787234043},
                    RowCase{"female400", 400, true, true, 192, 383.8909090909091, 401.7333333333333},
                    RowCase{"justWideEnough", 33, false, true, 8.5, 0.5 * 897.0 / 464, 0.5 * 179.0 / 94},
                    RowCase{"noRoomLeft", 32, false, false, 0, 0, 0},
                    RowCase{"none", 0, true, false, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FilterRow, TakesAtMost450WithThreeButtonsInsideThePadding)
{
    EXPECT_DOUBLE_EQ(filterRowLayout(300).width, 300);
    EXPECT_DOUBLE_EQ(filterRowLayout(300).buttonWidth, (300.0 - 32) / 3);
    EXPECT_DOUBLE_EQ(filterRowLayout(800).width, 450);
    EXPECT_DOUBLE_EQ(filterRowLayout(800).buttonWidth, (450.0 - 32) / 3);
}

TEST(FilterRow, IsDueOnlyWithTrainedAndStretchedEntriesWhateverTheirValues)
{
    const auto map = [](std::initializer_list<std::pair<const std::string, double>> entries) {
        return std::make_shared<const MuscleGroupVolume>(entries);
    };
    EXPECT_FALSE(AnatomyViewState({}, map({{"Lat", 3}}), map({}), map({{"Bicep", 1}}), map({})).hasTrainedAndStretchedVolumes());
    EXPECT_FALSE(AnatomyViewState({}, map({}), map({{"Lat", 3}}), map({}), map({})).hasTrainedAndStretchedVolumes());
    EXPECT_TRUE(AnatomyViewState({}, map({}), map({}), map({{"Lat", 0}}), map({{"Lat", 0}})).hasTrainedAndStretchedVolumes());
    EXPECT_TRUE(AnatomyViewState({}, map({{"Lat", 2}}), map({{"Lat", 1}}), nullptr, nullptr).hasTrainedAndStretchedVolumes());
}

TEST(FigureChoice, AnyGenderButNoneOrZeroIsFemale)
{
    EXPECT_FALSE(isFemale(std::nullopt));
    EXPECT_FALSE(isFemale(0));
    EXPECT_TRUE(isFemale(1));
    EXPECT_TRUE(isFemale(2));
    EXPECT_EQ(frontFigure(isFemale(1)), AnatomyFigure::FemaleFront);
    EXPECT_EQ(backFigure(isFemale(0)), AnatomyFigure::MaleBack);
}

TEST(FigureChoice, NobodySignedInShowsTheMaleFigures)
{
    InteractiveAnatomyLayout layout;
    layout.setAvailableWidth(400);
    EXPECT_FALSE(layout.female());
    EXPECT_EQ(layout.frontFigure(), AnatomyFigure::MaleFront);
    EXPECT_DOUBLE_EQ(layout.frontHeight(), 355.7068965517241);
}

} // namespace
