#include "components/shared/layout/breakpoints.h"
#include "components/shared/layout/responsive-container-state.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace movara::breakpoints {
namespace {

struct BreakpointCase {
    double width;
    bool extremeVerySmall, extremeSmall, small, medium, large;
};

class ScreenClasses : public testing::TestWithParam<BreakpointCase> {};

TEST_P(ScreenClasses, AWidthOnABreakpointBelongsToTheLargerClass)
{
    const BreakpointCase c = GetParam();
    EXPECT_EQ(isExtremeVerySmallScreen(c.width), c.extremeVerySmall);
    EXPECT_EQ(isExtremeSmallScreen(c.width), c.extremeSmall);
    EXPECT_EQ(isSmallScreen(c.width), c.small);
    EXPECT_EQ(isSmallWidget(c.width), c.small);
    EXPECT_EQ(isMediumScreen(c.width), c.medium);
    EXPECT_EQ(isLargeScreen(c.width), c.large);
}

INSTANTIATE_TEST_SUITE_P(, ScreenClasses,
                         testing::Values(BreakpointCase{575.9, true, true, true, true, false},
                                         BreakpointCase{576, false, true, true, true, false},
                                         BreakpointCase{767.9, false, true, true, true, false},
                                         BreakpointCase{768, false, false, true, true, false},
                                         BreakpointCase{991.5, false, false, true, true, false},
                                         BreakpointCase{992, false, false, false, true, false},
                                         BreakpointCase{1199, false, false, false, true, false},
                                         BreakpointCase{1200, false, false, false, false, true},
                                         BreakpointCase{1400, false, false, false, false, true}));

struct ColumnCase {
    double available;
    double normal;
    double narrow;
};

class ContentColumn : public testing::TestWithParam<ColumnCase> {};

TEST_P(ContentColumn, HasTheWidthOfItsClass)
{
    EXPECT_EQ(contentWidth(GetParam().available, false), GetParam().normal);
    EXPECT_EQ(contentWidth(GetParam().available, true), GetParam().narrow);
}

// 0 is "no column: the content fills the width".
INSTANTIATE_TEST_SUITE_P(, ContentColumn,
                         testing::Values(ColumnCase{500, 0, 0}, ColumnCase{767.9, 0, 0}, ColumnCase{768, 720, 620},
                                         ColumnCase{991, 720, 620}, ColumnCase{992, 960, 720},
                                         ColumnCase{1200, 1080, 800}, ColumnCase{1300, 1080, 800},
                                         ColumnCase{1400, 1280, 900}, ColumnCase{2560, 1280, 900}));

TEST(ResponsivePadding, CentresTheNormalColumnInTheWindow)
{
    EXPECT_EQ(responsivePadding(1600), 160);
    EXPECT_EQ(responsivePadding(1000), 20);
    EXPECT_EQ(responsivePadding(767), 0);
}

TEST(ResponsiveContainerStateAttachedTest, AViewBelowAContainerBeingDestroyedLetsGoOfItFirst)
{
    // The container's item base moves the children away as it goes; a view that still held the container
    // then would read a container that is no longer one.
    auto *container = new ResponsiveContainerState;
    container->setWidthConstrained(true);
    auto *column = new QQuickItem(container);
    auto *view = new QQuickItem(column);
    QPointer<ResponsiveContainerStateAttached> attached = ResponsiveContainerState::qmlAttachedProperties(view);
    ASSERT_TRUE(attached->found());
    ASSERT_TRUE(attached->widthConstrained());
    std::vector<std::pair<bool, bool>> toldFound, toldConstrained;
    QObject::connect(attached, &ResponsiveContainerStateAttached::foundChanged, [&] {
        toldFound.emplace_back(attached->found(), attached->widthConstrained());
    });
    QObject::connect(attached, &ResponsiveContainerStateAttached::widthConstrainedChanged, [&] {
        toldConstrained.emplace_back(attached->found(), attached->widthConstrained());
    });
    delete container;
    EXPECT_TRUE(attached.isNull()) << "the view went with its container";
    using Told = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(toldFound, (Told{{false, false}}));
    EXPECT_EQ(toldConstrained, (Told{{false, false}}));
}

} // namespace
} // namespace movara::breakpoints
