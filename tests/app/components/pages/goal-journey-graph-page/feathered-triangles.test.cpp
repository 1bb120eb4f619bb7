#include "components/pages/goal-journey-graph-page/feathered-triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace movara {
namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

const QRgb kRed = qRgba(200, 0, 0, 255);

struct SegmentCase {
    double halfWidth;
    double feather;
    double inner;     // distance of the full-colour vertices from the centre line
    double outer;     // distance of the transparent ones
    int centreAlpha;  // the alpha of the full-colour vertices
};

class FeatheredSegment : public testing::TestWithParam<SegmentCase> {};

TEST_P(FeatheredSegment, FadesItsSidesOverTheFeatherAndKeepsItsEnds)
{
    const SegmentCase &c = GetParam();
    std::vector<Vertex> vertices;
    FeatheredTriangles(vertices, c.feather).appendSegment(QLineF(10, 0, 10, 40), c.halfWidth, kRed);
    ASSERT_EQ(vertices.size(), size_t(FeatheredTriangles::kVerticesPerSegment));
    for (const Vertex &v : vertices) {
        const double across = std::abs(v.x - 10.0);
        EXPECT_TRUE(v.y == 0.0f || v.y == 40.0f) << "the ends stay where the segment ends";
        if (v.a == 0) {
            EXPECT_NEAR(across, c.outer, 1e-6);
            EXPECT_EQ(v.r, 0);
        } else {
            EXPECT_NEAR(across, c.inner, 1e-6);
            EXPECT_EQ(v.a, c.centreAlpha);
            // Premultiplied: the red fades with the alpha.
            EXPECT_EQ(v.r, std::lround(200.0 * c.centreAlpha / 255));
        }
    }
    // The cover across the line, full between the inner vertices and fading linearly to the outer ones,
    // adds up to the line's width.
    const double cover = 2 * c.inner + (c.outer - c.inner) * c.centreAlpha / 255.0;
    EXPECT_NEAR(cover, 2 * c.halfWidth, 0.01);
}

INSTANTIATE_TEST_SUITE_P(, FeatheredSegment,
                         testing::Values(SegmentCase{2.5, 1, 2.0, 3.0, 255},
                                         // Zoomed out: the feather is wider in the item's units.
                                         SegmentCase{2.5, 4, 0.5, 4.5, 255},
                                         // Thinner than a pixel: a faint band a pixel wide.
                                         SegmentCase{0.1, 1, 0, 1, 51}));

TEST(FeatheredTriangle, FillsTheCornersAndFadesEveryEdgeAcrossIt)
{
    const std::array<QPointF, 3> corners{QPointF(0, 0), QPointF(16, -8), QPointF(16, 8)};
    std::vector<Vertex> vertices;
    FeatheredTriangles(vertices, 1).appendTriangle(corners, kRed);
    ASSERT_EQ(vertices.size(), size_t(FeatheredTriangles::kVerticesPerTriangle));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(QPointF(vertices[i].x, vertices[i].y), corners[i]);
        EXPECT_EQ(vertices[i].a, 255);
    }
    // The band of the edge facing right, at x = 16, runs from half a pixel inside at full colour to half a
    // pixel outside at none.
    int inside = 0, outside = 0;
    for (size_t i = 3; i < vertices.size(); ++i) {
        const Vertex &v = vertices[i];
        if (std::abs(v.x - 15.5f) < 1e-5f && v.a == 255)
            ++inside;
        if (std::abs(v.x - 16.5f) < 1e-5f && v.a == 0)
            ++outside;
    }
    EXPECT_EQ(inside, 3);
    EXPECT_EQ(outside, 3);
    // No band is turned inwards: every transparent vertex lies outside the triangle.
    for (const Vertex &v : vertices) {
        if (v.a != 0)
            continue;
        const bool inTriangle = v.x >= 0 && v.x <= 16 && std::abs(v.y) <= v.x / 2;
        EXPECT_FALSE(inTriangle) << v.x << ", " << v.y;
    }
}

} // namespace
} // namespace movara
