#pragma once

#include "components/pages/goal-journey-graph-page/sugiyama-layout.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

#include <array>
#include <vector>

namespace movara {

/// A stroked line cut into pieces that any renderer fills cheaply: straight segments, each a rectangle of
/// the stroke's width along its centre line with flat ends, and triangles that close the outside of sharp
/// bends. Segments are lengthened where they meet at a slight turn, so that their outer corners reach the
/// point where their outer edges cross and no notch shows between them; the first and the last are
/// lengthened by half the width, as a square cap is.
struct EdgeStroke {
    std::vector<QLineF> segments;
    /// Per sharp bend: the bend's outer corners of both segments and a point inside both, so that the
    /// triangle's only edge that is not covered by the segments is the bevel between the corners.
    std::vector<std::array<QPointF, 3>> bevels;
};

/// The centre line of an edge's route as straight pieces: each bend is rounded by a quadratic curve over
/// `curveLength` on both sides (0 keeps it sharp), flattened until no point of the curve is further than
/// `tolerance` from its pieces; the line stops short of the destination by `stop`, where its arrowhead
/// begins. Points that repeat are left out. A route of fewer than two points has no line.
std::vector<QPointF> flattenedEdgeLine(const std::vector<LayoutPoint> &route, double curveLength, double stop,
                                       double tolerance);

/// The pieces of the line stroked `2 * halfWidth` wide with square caps and bevelled sharp bends.
EdgeStroke strokedEdgeLine(const std::vector<QPointF> &line, double halfWidth);

/// The filled triangle at the destination end of the route, tip first; all three at the tip when the route
/// has no direction.
std::array<QPointF, 3> edgeArrowhead(const std::vector<LayoutPoint> &route, double length, double halfWidth);

} // namespace movara
