#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"
#include "components/pages/goal-journey-graph-page/sugiyama-layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace movara {
namespace {

std::vector<LayoutSize> layoutBoxes(int count, double width = 100, double height = 50)
{
    return std::vector<LayoutSize>(static_cast<size_t>(count), LayoutSize{width, height});
}

double boxCentreX(const NodePlacement &box) { return box.x + box.width / 2; }

TEST(SugiyamaLayout, PutsEveryNodeBelowItsPredecessorsWithTheGapsBetweenLayers)
{
    // 0 -> 1 -> 2 and 0 -> 2: 2 goes to the third layer, and the long edge bends once in the second.
    const auto layout = layoutSugiyama(layoutBoxes(3), {{0, 1}, {1, 2}, {0, 2}});
    ASSERT_EQ(layout.layerCount, 3);
    EXPECT_EQ(layout.nodes[0].y, 0);
    EXPECT_EQ(layout.nodes[1].y, 150);
    EXPECT_EQ(layout.nodes[2].y, 300);
    ASSERT_EQ(layout.routes[2].size(), 4u);
    EXPECT_EQ(layout.routes[2].front(), (LayoutPoint{boxCentreX(layout.nodes[0]), 50}));
    EXPECT_EQ(layout.routes[2].back(), (LayoutPoint{boxCentreX(layout.nodes[2]), 300}));
    EXPECT_EQ(layout.height, 350);
}

TEST(SugiyamaLayout, KeepsTheSeparationBetweenBoxesOfALayer)
{
    std::vector<std::pair<int, int>> edges;
    for (int child = 1; child < 8; ++child)
        edges.emplace_back(0, child);
    const auto layout = layoutSugiyama(layoutBoxes(8, 120), edges);
    std::vector<NodePlacement> row(layout.nodes.begin() + 1, layout.nodes.end());
    std::sort(row.begin(), row.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i].x - (row[i - 1].x + row[i - 1].width), 100 - 1e-9);
    // The parent stands over the middle of its children.
    EXPECT_NEAR(boxCentreX(layout.nodes[0]), (boxCentreX(row.front()) + boxCentreX(row.back())) / 2, 1e-6);
    EXPECT_GE(row.front().x, 0);
}

TEST(SugiyamaLayout, SweepsAwayTheCrossingsOfACrossedPair)
{
    // In the order given, 0 -> 3 and 1 -> 2 cross; a sweep puts 3 before 2.
    const auto layout = layoutSugiyama(layoutBoxes(4), {{0, 3}, {1, 2}});
    EXPECT_EQ(layout.crossings, 0);
    EXPECT_EQ(boxCentreX(layout.nodes[0]) < boxCentreX(layout.nodes[1]), boxCentreX(layout.nodes[3]) < boxCentreX(layout.nodes[2]));
}

TEST(SugiyamaLayout, BreaksCyclesAndKeepsEachEdgesDirection)
{
    const auto layout = layoutSugiyama(layoutBoxes(3), {{0, 1}, {1, 2}, {2, 0}, {1, 1}});
    EXPECT_EQ(layout.layerCount, 3);
    // The edge turned around still runs from its source (2, lowest) to its destination (0, top).
    const auto &back = layout.routes[2];
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(back.front().y, layout.nodes[2].y);
    EXPECT_EQ(back.back().y, layout.nodes[0].y + layout.nodes[0].height);
    EXPECT_TRUE(layout.routes[3].empty());
}

TEST(SugiyamaLayout, AnEmptyGraphHasNoSize)
{
    const auto layout = layoutSugiyama({}, {});
    EXPECT_EQ(layout.width, 0);
    EXPECT_TRUE(layout.nodes.empty());
}

TEST(GraphZoom, StaysBetweenItsLimits)
{
    GraphSceneModel scene;
    EXPECT_EQ(scene.clampedZoom(2), 1);
    EXPECT_EQ(scene.clampedZoom(0), 0.001);
    EXPECT_NEAR(scene.wheelZoom(0.5, 120), 0.55, 1e-9);
    EXPECT_NEAR(scene.wheelZoom(0.5, -120), 0.5 / 1.1, 1e-9);
}

} // namespace
} // namespace movara
