#include "components/pages/goal-journey-graph-page/edge-stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace movara {
namespace {

constexpr double kHalfWidth = 2.5;

double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double squared = QPointF::dotProduct(ab, ab);
    const double t = squared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / squared, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double distanceToLine(const QPointF &p, const std::vector<QPointF> &line)
{
    double nearest = INFINITY;
    for (size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(p, line[i - 1], line[i]));
    return nearest;
}

void expectNear(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "y " << actual.y();
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "x " << actual.x();
}

/// Where a point lies beside a segment: how far along it from its start, and how far to its left.
QPointF alongAndAcross(const QLineF &segment, const QPointF &p)
{
    const QLineF unit = segment.unitVector();
    const QPointF d(unit.dx(), unit.dy());
    const QPointF v = p - segment.p1();
    return {QPointF::dotProduct(v, d), QPointF::dotProduct(v, QPointF(-d.y(), d.x()))};
}

// Down, then right, as a layer's edge turns towards a node beside it.
const std::vector<LayoutPoint> kCorner{{0, 0}, {0, 100}, {100, 100}};

TEST(FlattenedEdgeLine, KeepsASharpRouteAndStopsShortOfItsEnd)
{
    EXPECT_EQ(flattenedEdgeLine(kCorner, 0, 0, 0.1), (std::vector<QPointF>{{0, 0}, {0, 100}, {100, 100}}));
    EXPECT_EQ(flattenedEdgeLine(kCorner, 0, 8, 0.1), (std::vector<QPointF>{{0, 0}, {0, 100}, {92, 100}}));
    // A stop longer than the last leg ends the line at the leg's start rather than behind it.
    EXPECT_EQ(flattenedEdgeLine({{0, 0}, {0, 5}}, 0, 8, 0.1), (std::vector<QPointF>{{0, 0}}));
    EXPECT_TRUE(flattenedEdgeLine({{1, 1}}, 20, 8, 0.1).empty());
    EXPECT_TRUE(flattenedEdgeLine({}, 20, 8, 0.1).empty());
}

struct BendCase {
    std::vector<LayoutPoint> route;
    double reach; // the curve's reach on both legs of the middle bend
    double tolerance;
};

class FlattenedBend : public testing::TestWithParam<BendCase> {};

TEST_P(FlattenedBend, FollowsTheCurveWithinTheToleranceFromLegToLeg)
{
    const BendCase &bend = GetParam();
    const std::vector<QPointF> line = flattenedEdgeLine(bend.route, 20, 8, bend.tolerance);
    const QPointF start(bend.route[0].x, bend.route[0].y);
    const QPointF control(bend.route[1].x, bend.route[1].y);
    const QPointF end(bend.route[2].x, bend.route[2].y);
    const auto towards = [](const QPointF &from, const QPointF &to, double by) {
        const QPointF d = to - from;
        return from + d * (by / std::hypot(d.x(), d.y()));
    };
    const QPointF curveFrom = towards(control, start, bend.reach);
    const QPointF curveTo = towards(control, end, bend.reach);
    ASSERT_GE(line.size(), 4u);
    expectNear(line.front(), start);
    expectNear(line[1], curveFrom);
    expectNear(line[line.size() - 2], curveTo);
    expectNear(line.back(), towards(end, control, 8));
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0, s = 1 - t;
        const QPointF onCurve = s * s * curveFrom + 2 * s * t * control + t * t * curveTo;
        EXPECT_LE(distanceToLine(onCurve, line), bend.tolerance + 1e-9) << "t " << t;
    }
    // No more pieces than the tolerance needs: twice as many would keep a quarter of the distance.
    const std::vector<QPointF> coarser = flattenedEdgeLine(bend.route, 20, 8, bend.tolerance * 4);
    EXPECT_LT(coarser.size(), line.size());
    EXPECT_GE(coarser.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(, FlattenedBend,
                         testing::Values(BendCase{kCorner, 20, 0.1}, BendCase{kCorner, 20, 0.01},
                                         // Short legs round over half of the shorter one.
                                         BendCase{{{0, 0}, {0, 10}, {30, 10}}, 5, 0.1},
                                         // A slight bend, as an edge passing a layer makes.
                                         BendCase{{{0, 0}, {10, 200}, {40, 400}}, 20, 0.1}));

TEST(StrokedEdgeLine, CapsAStraightLineSquarely)
{
    const EdgeStroke stroke = strokedEdgeLine({{0, 0}, {0, 100}}, kHalfWidth);
    ASSERT_EQ(stroke.segments.size(), 1u);
    expectNear(stroke.segments[0].p1(), {0, -kHalfWidth});
    expectNear(stroke.segments[0].p2(), {0, 100 + kHalfWidth});
    EXPECT_TRUE(stroke.bevels.empty());
    EXPECT_TRUE(strokedEdgeLine({{0, 0}}, kHalfWidth).segments.empty());
}

TEST(StrokedEdgeLine, ClosesTheOutsideOfASlightTurnWhereTheOuterEdgesCross)
{
    // Ten degrees to the right and ten to the left of straight down.
    for (const double side : {1.0, -1.0}) {
        const double turn = 10 * M_PI / 180;
        const std::vector<QPointF> line{{0, 0}, {0, 50}, {side * 50 * std::sin(turn), 50 + 50 * std::cos(turn)}};
        const EdgeStroke stroke = strokedEdgeLine(line, kHalfWidth);
        ASSERT_EQ(stroke.segments.size(), 2u);
        EXPECT_TRUE(stroke.bevels.empty());
        const QLineF &before = stroke.segments[0];
        const QLineF &after = stroke.segments[1];
        // Both segments reach past the bend by the same length: the outer corners of their ends meet.
        const QLineF beforeUnit = before.unitVector(), afterUnit = after.unitVector();
        // The outside lies away from where the line turns: to the line's left, seen on the screen, when it
        // turns to the right.
        const double outer = side;
        const QPointF beforeCorner = before.p2() + outer * kHalfWidth * QPointF(-beforeUnit.dy(), beforeUnit.dx());
        const QPointF afterCorner = after.p1() + outer * kHalfWidth * QPointF(-afterUnit.dy(), afterUnit.dx());
        expectNear(beforeCorner, afterCorner);
        EXPECT_NEAR(QLineF(line[1], before.p2()).length(), kHalfWidth * std::tan(turn / 2), 1e-9);
    }
}

struct SharpCase {
    std::vector<QPointF> line;
    QPointF beforeCorner;
    QPointF afterCorner;
};

class SharpTurn : public testing::TestWithParam<SharpCase> {};

TEST_P(SharpTurn, BevelsTheOutsideWithATriangleReachingIntoBothSegments)
{
    const SharpCase &sharp = GetParam();
    const EdgeStroke stroke = strokedEdgeLine(sharp.line, kHalfWidth);
    ASSERT_EQ(stroke.segments.size(), 2u);
    ASSERT_EQ(stroke.bevels.size(), 1u);
    // Not lengthened at the bend: that would stick out past the bevel.
    expectNear(stroke.segments[0].p2(), sharp.line[1]);
    expectNear(stroke.segments[1].p1(), sharp.line[1]);
    const auto &bevel = stroke.bevels[0];
    expectNear(bevel[0], sharp.beforeCorner);
    expectNear(bevel[1], sharp.afterCorner);
    // The third corner lies inside both segments, so that only the bevel itself shows as an edge.
    const QPointF inBefore = alongAndAcross(stroke.segments[0], bevel[2]);
    const QPointF inAfter = alongAndAcross(stroke.segments[1], bevel[2]);
    EXPECT_LT(inBefore.x(), QLineF(stroke.segments[0]).length());
    EXPECT_LT(std::abs(inBefore.y()), kHalfWidth);
    EXPECT_GT(inAfter.x(), 0);
    EXPECT_LT(std::abs(inAfter.y()), kHalfWidth);
}

INSTANTIATE_TEST_SUITE_P(, SharpTurn,
                         testing::Values(
                             // Down, then right: the outside is below and to the left of the bend.
                             SharpCase{{{0, 0}, {0, 100}, {100, 100}}, {-kHalfWidth, 100}, {0, 100 + kHalfWidth}},
                             // Down, then left: below and to the right.
                             SharpCase{{{0, 0}, {0, 100}, {-100, 100}}, {kHalfWidth, 100}, {0, 100 + kHalfWidth}},
                             // Down, then down and right at 45 degrees, as a goal journey's edge bends.
                             SharpCase{{{0, 0}, {0, 100}, {100, 200}},
                                       {-kHalfWidth, 100},
                                       {-kHalfWidth / std::sqrt(2), 100 + kHalfWidth / std::sqrt(2)}}));

TEST(EdgeArrowhead, PointsAlongTheLastLeg)
{
    const auto arrow = edgeArrowhead(kCorner, 16, 8);
    expectNear(arrow[0], {100, 100});
    expectNear(arrow[1], {84, 92});
    expectNear(arrow[2], {84, 108});
    const auto still = edgeArrowhead({{3, 4}}, 16, 8);
    for (const QPointF &corner : still)
        expectNear(corner, {3, 4});
}

} // namespace
} // namespace movara
