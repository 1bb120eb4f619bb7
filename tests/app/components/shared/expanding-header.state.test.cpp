#include "components/shared/layout/expanding-header.state.h"
#include "components/shared/layout/page-controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

struct TitleCase {
    const char *tag;
    QVariant expandedHeight;
    qreal offset;
    bool showTitle;
};

class ExpandingHeaderTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ExpandingHeaderTitle, ShowsOncePastTheExpandedHeightLessTheToolbar)
{
    ExpandingHeaderState state;
    state.setWindowWidth(1600);
    state.setExpandedHeight(GetParam().expandedHeight);
    state.setAttached(true);
    state.setOffset(GetParam().offset);
    EXPECT_EQ(state.headerHeight(), 900);
    EXPECT_EQ(state.showTitle(), GetParam().showTitle);
}

INSTANTIATE_TEST_SUITE_P(, ExpandingHeaderTitle,
                         ::testing::Values(TitleCase{"derivedAt844", QVariant(), 844, false},
                                           TitleCase{"derivedPast844", QVariant(), 844.5, true},
                                           TitleCase{"fixedAt244", QVariant(300), 244, false},
                                           TitleCase{"fixedPast244", QVariant(300), 245, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(ExpandingHeader, TheFloatingViewRidesTheHeaderEdgeAndShrinksAway)
{
    ExpandingHeaderState state;
    state.setWindowWidth(1600); // header 900
    state.setTopInset(20);
    EXPECT_FALSE(state.showTitle()) << "not before the scrolling is set up";
    state.setOffset(500);
    EXPECT_EQ(state.floatingTop(), 892);
    EXPECT_EQ(state.floatingScale(), 1);

    state.setAttached(true);
    state.setExpandedHeight(300); // placement keeps to the width-derived height
    state.setOffset(-10);
    EXPECT_EQ(state.floatingTop(), 892) << "an overscroll does not push it down";
    state.setOffset(700);
    EXPECT_EQ(state.floatingTop(), 192);
    EXPECT_EQ(state.floatingScale(), 1) << "below 20 + 900 - 124 = 796";
    state.setOffset(820);
    EXPECT_NEAR(state.floatingScale(), (844.0 - 820) / (844 - 796), 1e-9);
    state.setOffset(845);
    EXPECT_EQ(state.floatingScale(), 0);
}

TEST(PageController, StartsAtItsInitialPageAndFollowsJumps)
{
    PageController controller;
    QSignalSpy pages(&controller, &PageController::pageChanged);
    controller.setInitialPage(2);
    EXPECT_EQ(controller.page(), 2);
    controller.jumpToPage(4);
    controller.jumpToPage(4);
    EXPECT_EQ(controller.page(), 4);
    EXPECT_EQ(pages.count(), 2);
    controller.setInitialPage(0);
    EXPECT_EQ(controller.page(), 4) << "once moved, the initial page no longer decides";
}

} // namespace
} // namespace movara
