#include "components/pages/goal-journey-graph-page/edge-stroke.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// Up to this turn (30 degrees) lengthened segments stand in for a bevel: their outer corners then pass it
/// by less than a fifth of a pixel at the width edges are drawn.
constexpr double kSlightTurn = 0.5236;

QPointF pointOf(const LayoutPoint &p)
{
    return {p.x, p.y};
}

double lengthOf(const QPointF &v)
{
    return std::hypot(v.x(), v.y());
}

QPointF unitVector(const QPointF &v)
{
    const double length = lengthOf(v);
    return length > 0 ? v / length : QPointF();
}

/// The left-hand normal of a direction in the view's coordinates.
QPointF leftNormal(const QPointF &d)
{
    return {-d.y(), d.x()};
}

double crossProduct(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

void appendPoint(std::vector<QPointF> &line, const QPointF &p)
{
    if (line.empty() || line.back() != p)
        line.push_back(p);
}

/// The quadratic from `from` over `control` to `to` as pieces no further than `tolerance` from it: the
/// curve leaves its chords by at most |from - 2 control + to| / (4 n^2) when cut into n equal steps of t.
void appendQuadratic(std::vector<QPointF> &line, const QPointF &from, const QPointF &control, const QPointF &to,
                     double tolerance)
{
    const double bend = lengthOf(from - 2 * control + to);
    const int steps = std::max(1, int(std::ceil(std::sqrt(bend / (4 * tolerance)))));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double s = 1 - t;
        appendPoint(line, s * s * from + 2 * s * t * control + t * t * to);
    }
}

} // namespace

std::vector<QPointF> flattenedEdgeLine(const std::vector<LayoutPoint> &route, double curveLength, double stop,
                                       double tolerance)
{
    std::vector<QPointF> line;
    if (route.size() < 2)
        return line;
    appendPoint(line, pointOf(route.front()));
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const QPointF bend = pointOf(route[i]);
        const QPointF in = bend - pointOf(route[i - 1]);
        const QPointF out = pointOf(route[i + 1]) - bend;
        const double reach = std::min({curveLength, lengthOf(in) / 2, lengthOf(out) / 2});
        if (reach <= 0) {
            appendPoint(line, bend);
            continue;
        }
        const QPointF from = bend - unitVector(in) * reach;
        appendPoint(line, from);
        appendQuadratic(line, from, bend, bend + unitVector(out) * reach, tolerance);
    }
    const QPointF end = pointOf(route.back());
    const QPointF last = end - pointOf(route[route.size() - 2]);
    appendPoint(line, end - unitVector(last) * std::min(stop, lengthOf(last)));
    return line;
}

EdgeStroke strokedEdgeLine(const std::vector<QPointF> &line, double halfWidth)
{
    EdgeStroke stroke;
    if (line.size() < 2)
        return stroke;
    for (size_t i = 1; i < line.size(); ++i)
        stroke.segments.emplace_back(line[i - 1], line[i]);
    for (size_t i = 1; i < stroke.segments.size(); ++i) {
        QLineF &before = stroke.segments[i - 1];
        QLineF &after = stroke.segments[i];
        const QPointF in = unitVector(before.p2() - before.p1());
        const QPointF out = unitVector(after.p2() - after.p1());
        const double turn = std::atan2(crossProduct(in, out), QPointF::dotProduct(in, out));
        if (std::abs(turn) <= kSlightTurn) {
            const double reach = halfWidth * std::tan(std::abs(turn) / 2);
            before.setP2(before.p2() + in * reach);
            after.setP1(after.p1() - out * reach);
            continue;
        }
        // The outside of a turn towards the left-hand normal lies on the right.
        const double side = turn > 0 ? -1 : 1;
        const QPointF bend = after.p1();
        const QPointF outerIn = leftNormal(in) * side;
        const QPointF outerOut = leftNormal(out) * side;
        stroke.bevels.push_back({bend + outerIn * halfWidth, bend + outerOut * halfWidth,
                                 bend - unitVector(outerIn + outerOut) * (halfWidth / 2)});
    }
    QLineF &first = stroke.segments.front();
    first.setP1(first.p1() - unitVector(first.p2() - first.p1()) * halfWidth);
    QLineF &last = stroke.segments.back();
    last.setP2(last.p2() + unitVector(last.p2() - last.p1()) * halfWidth);
    return stroke;
}

std::array<QPointF, 3> edgeArrowhead(const std::vector<LayoutPoint> &route, double length, double halfWidth)
{
    if (route.empty())
        return {};
    const QPointF tip = pointOf(route.back());
    if (route.size() < 2)
        return {tip, tip, tip};
    const QPointF d = unitVector(tip - pointOf(route[route.size() - 2]));
    const QPointF base = tip - d * length;
    return {tip, base - leftNormal(d) * halfWidth, base + leftNormal(d) * halfWidth};
}

} // namespace movara
