#include "components/pages/goal-journey-graph-page/graph-viewport.list-model.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace movara {
namespace {

/// A chain of square nodes, one per layer, shown in a scene.
void showChain(GraphSceneModel &scene, const std::vector<std::string> &ids)
{
    LayeredGraph graph;
    for (size_t i = 1; i < ids.size(); ++i)
        graph.addEdge(ids[i - 1], ids[i]);
    std::vector<SceneNode> nodes;
    for (size_t i = 0; i < ids.size(); ++i)
        nodes.push_back({QStringLiteral("exercise"), {}, {100, 100}});
    scene.show(graph, std::move(nodes), {}, false);
}

QRectF boxOf(const GraphSceneModel &scene, int row)
{
    const NodePlacement &box = scene.layout().nodes[static_cast<size_t>(row)];
    return {box.x, box.y, box.width, box.height};
}

class GraphViewport : public testing::Test {
protected:
    GraphSceneModel scene;
    GraphViewportNodes nodes;
    QSignalSpy inserted{&nodes, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&nodes, &QAbstractItemModel::rowsRemoved};
    QSignalSpy reset{&nodes, &QAbstractItemModel::modelReset};

    void SetUp() override
    {
        showChain(scene, {"a", "b", "c", "d"});
        nodes.setScene(&scene);
    }
    void clearSpies()
    {
        inserted.clear();
        removed.clear();
        reset.clear();
    }
};

TEST_F(GraphViewport, MakesOnlyTheNodesNearTheViewAndKeepsThoseThatStayOnAPan)
{
    EXPECT_TRUE(nodes.sceneRows().empty()) << "no viewport yet";

    // The view on b alone: half a view around it reaches neither a nor c.
    nodes.setViewport(boxOf(scene, 1));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{1}));
    EXPECT_EQ(nodes.data(nodes.index(0), GraphViewportNodes::SceneRowRole).toInt(), 1);
    EXPECT_EQ(nodes.data(nodes.index(0), GraphSceneModel::NodeIdRole).toString(), "b");
    EXPECT_EQ(nodes.data(nodes.index(0), GraphSceneModel::YRole).toDouble(), boxOf(scene, 1).y());
    // The edges into and out of b are drawn, the one from c to d is not, and only the drawn ones have
    // their strokes made.
    EXPECT_EQ(nodes.edgeIndexes(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(scene.edges()[1].stroked && !scene.edges()[1].stroke.segments.empty());
    EXPECT_FALSE(scene.edges()[2].stroked);
    EXPECT_TRUE(scene.edges()[2].stroke.segments.empty());

    // Panned down to c: b goes, c comes, by single changes rather than a reset.
    clearSpies();
    nodes.setViewport(boxOf(scene, 2));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{2}));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);

    // Twice as tall around c (the layers are a box and a gap of its height apart): c keeps its row, b comes
    // before it and d after it.
    clearSpies();
    const QRectF c = boxOf(scene, 2);
    nodes.setViewport(QRectF(c.x(), c.y() - c.height() / 2, c.width(), 2 * c.height()));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(nodes.data(nodes.index(1), GraphSceneModel::NodeIdRole).toString(), "c");

    // Zoomed out over the whole graph: every node and edge.
    nodes.setViewport(boxOf(scene, 0).united(boxOf(scene, 3)));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(nodes.edgeIndexes(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(scene.edges()[2].stroked && !scene.edges()[2].stroke.segments.empty()) << "made once it came near";
}

TEST_F(GraphViewport, MakesTheNodesAheadOfTheViewOnceTheWindowHasShownAFrame)
{
    // Twice as tall around c: the nodes in it are c alone, those near it b and d as well.
    const QRectF c = boxOf(scene, 2);
    QQuickWindow window;
    window.resize(200, 200);
    nodes.setWindow(&window);
    nodes.setViewport(QRectF(c.x(), c.y() - c.height() / 2, c.width(), 2 * c.height()));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{2})) << "the first frame waits for no node out of sight";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return nodes.sceneRows().size() == 3; }, 5000));
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{1, 2, 3}));

    // A window taken away leaves every node near the view made.
    nodes.setWindow(nullptr);
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{1, 2, 3}));
}

TEST_F(GraphViewport, FollowsTheSceneWhenItShowsANewLayout)
{
    nodes.setViewport(boxOf(scene, 0).united(boxOf(scene, 3)));
    ASSERT_EQ(nodes.rowCount(), 4);
    showChain(scene, {"x", "y"});
    EXPECT_EQ(nodes.sceneRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(nodes.data(nodes.index(1), GraphSceneModel::NodeIdRole).toString(), "y");

    nodes.setScene(nullptr);
    EXPECT_EQ(nodes.rowCount(), 0);
    EXPECT_FALSE(nodes.data(nodes.index(0), GraphSceneModel::NodeIdRole).isValid());
}

} // namespace
} // namespace movara
