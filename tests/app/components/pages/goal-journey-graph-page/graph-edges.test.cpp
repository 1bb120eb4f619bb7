#include "components/pages/goal-journey-graph-page/graph-edges.item.h"
#include "components/pages/goal-journey-graph-page/graph-viewport.list-model.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

#include <cmath>
#include <string>
#include <vector>

namespace movara {
namespace {

const QColor kStandard(0x20, 0x30, 0x40);
const QColor kAddition(0x30, 0x60, 0xC0);

/// A chain a -> b -> c, the second edge an addition, drawn by the item in a white window of the scene's
/// size.
class GraphEdgesInAWindow : public testing::Test {
protected:
    GraphSceneModel scene;
    GraphViewportNodes near;
    QQuickWindow window;
    GraphEdges edges;

    void SetUp() override
    {
        LayeredGraph graph;
        graph.addEdge("a", "b");
        graph.addEdge("b", "c", EdgePaint::addition);
        std::vector<SceneNode> nodes(3, SceneNode{QStringLiteral("exercise"), {}, {100, 100}});
        scene.show(graph, std::move(nodes), {}, false);
        near.setScene(&scene);
        near.setViewport(QRectF(0, 0, scene.contentWidth(), scene.contentHeight()));
        window.setColor(Qt::white);
        window.resize(int(std::ceil(scene.contentWidth())), int(std::ceil(scene.contentHeight())));
        window.show();
        edges.setParentItem(window.contentItem());
        edges.setSize(QSizeF(scene.contentWidth(), scene.contentHeight()));
        edges.setStandardColor(kStandard);
        edges.setAdditionColor(kAddition);
        edges.setRemovalColor(Qt::red);
        edges.setEdges(&near);
    }

    /// The middle of an edge's line, which runs straight down.
    QPoint middleOf(int edge) const
    {
        const auto &route = scene.layout().routes[size_t(edge)];
        return {int(std::lround(route.front().x)), int(std::lround((route.front().y + route.back().y) / 2))};
    }
};

TEST_F(GraphEdgesInAWindow, DrawsEachEdgeInItsPaintWithSoftSides)
{
    const QImage image = window.grabWindow();
    const QPoint standard = middleOf(0);
    ASSERT_EQ(scene.layout().routes[0].front().x, standard.x()) << "the line's centre is on a pixel's edge";
    // The line is five wide around x: the pixels from x - 2 to x + 1 are covered, the two beside them by
    // half, and the ones after them not at all.
    for (int dx = -2; dx <= 1; ++dx)
        EXPECT_EQ(image.pixelColor(standard + QPoint(dx, 0)), kStandard) << dx;
    for (const int dx : {-3, 2}) {
        const QColor half = image.pixelColor(standard + QPoint(dx, 0));
        EXPECT_NE(half, kStandard) << dx;
        EXPECT_NE(half, QColor(Qt::white)) << dx;
        EXPECT_NEAR(half.red(), (0x20 + 0xFF) / 2, 16) << dx;
    }
    for (const int dx : {-5, -4, 3, 4})
        EXPECT_EQ(image.pixelColor(standard + QPoint(dx, 0)), QColor(Qt::white)) << dx;
    EXPECT_EQ(image.pixelColor(middleOf(1)), kAddition);
    // The arrowhead, 16 long and 16 wide at its base, is filled wider than the line and up to near its tip,
    // past the line's end.
    const QPoint tip = scene.edges()[0].arrow[0].toPoint();
    EXPECT_EQ(image.pixelColor(tip + QPoint(5, -13)), kStandard);
    EXPECT_EQ(image.pixelColor(tip + QPoint(-6, -13)), kStandard);
    EXPECT_EQ(image.pixelColor(tip + QPoint(0, -4)), kStandard);
    EXPECT_EQ(image.pixelColor(tip + QPoint(7, -5)), QColor(Qt::white));
}

TEST_F(GraphEdgesInAWindow, DrawsOnlyTheEdgesNearTheViewAndFollowsTheirChanges)
{
    // The view on c alone, far below the first edge: only the edge into c is near it.
    const NodePlacement &c = scene.layout().nodes[2];
    near.setViewport(QRectF(c.x, c.y, c.width, c.height));
    ASSERT_EQ(near.edgeIndexes(), (std::vector<int>{1}));
    QImage image = window.grabWindow();
    EXPECT_EQ(image.pixelColor(middleOf(0)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(middleOf(1)), kAddition);

    edges.setAdditionColor(kStandard);
    image = window.grabWindow();
    EXPECT_EQ(image.pixelColor(middleOf(1)), kStandard);

    near.setViewport(QRectF(-10000, -10000, 10, 10));
    image = window.grabWindow();
    EXPECT_EQ(image.pixelColor(middleOf(1)), QColor(Qt::white));
}

} // namespace
} // namespace movara
