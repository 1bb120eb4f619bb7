// Draws the body figures of the muscle maps from their plans and writes the figure data files the app reads.
//
// A plan (plans/<view>.json) fixes what binds a figure: every region's number, muscle group, box (control
// points included), line and curve counts and mirror partner, the paths that are given point for point, and
// the outline's start points, extents and segment counts. Everything else is drawn here:
//   - each free region is a rounded diamond touching the four sides of its box, its touch points and the
//     fullness of its four sides chosen by a local search so that no two regions come closer than a gap;
//   - a region's partner is its mirror image by the plan's mirror rule;
//   - the body outline is the closing of the dilated regions, limb hulls, hands, feet and neck, traced,
//     resampled and smoothed into the plan's segment counts, unless the plan gives the outline's path.
// Usage: anatomy-figures-author <plans dir> <output dir> [preview dir] [view]; with ANATOMY_OUTLINE_ONLY set,
// the regions of the data files in the output dir are kept and only the outlines drawn anew.

#include "figure-path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

using namespace figure_author;

namespace {

struct Box {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

struct Params {
    // touch a, b, c, d; fullness of the four sides; how far each touch point stands in from its side
    double v[12] = {0.5, 0.5, 0.5, 0.5, 0.3, 0.3, 0.3, 0.3, 0, 0, 0, 0};
};

struct Region {
    int id = 0;
    QJsonValue group;
    int lines = 0;
    int curves = 0;
    Box table;
    Box box;             // the exact box the path gets
    bool fixed = false;  // given point for point, or the mirror of such a region
    int source = -1;     // index of the region this one mirrors, -1 for a source
    Commands commands;
    // raster of the region grown by half the gap
    QImage mask;
    int ox = 0, oy = 0;
    std::vector<int> neighbours;
};

struct Figure {
    QString view;
    double aspect = 1;
    QJsonObject plan;
    std::vector<Region> regions;
    std::map<int, int> byId;
    std::vector<Params> params; // per region; used by sources
    QString mirrorKind;
    double mirrorC = 1, mirrorDy = 0;
    int mirrorRound = 7;
    std::map<int, std::pair<double, double>> exceptions;
    std::optional<QPainterPath> obstacle; // fraction coordinates
    int sliverRegion = -1;
    QPointF sliverStart;
    Commands sliverCurve;
};

constexpr double kRes = 0.0007;  // raster cell, in widths
constexpr double kFullest = 0.5; // rounder than a box
double kGap = 0.0042;  // least distance between two regions, in widths; the plan may set it

double round(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

Box commandBox(const Commands &commands)
{
    Box b{1e9, -1e9, 1e9, -1e9};
    for (const Command &c : commands)
        for (const QPointF &p : c.points) {
            b.x0 = std::min(b.x0, p.x());
            b.x1 = std::max(b.x1, p.x());
            b.y0 = std::min(b.y0, p.y());
            b.y1 = std::max(b.y1, p.y());
        }
    return b;
}

QPainterPath toPath(const Commands &commands, double sx, double sy, double dx = 0, double dy = 0)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const auto at = [&](const QPointF &p) { return QPointF(p.x() * sx - dx, p.y() * sy - dy); };
    for (const Command &c : commands) {
        if (c.kind == 'M')
            path.moveTo(at(c.points[0]));
        else if (c.kind == 'L')
            path.lineTo(at(c.points[0]));
        else if (c.kind == 'C')
            path.cubicTo(at(c.points[0]), at(c.points[1]), at(c.points[2]));
        else
            path.closeSubpath();
    }
    return path;
}

QPointF cubicAt(const QPointF &p0, const QPointF &c1, const QPointF &c2, const QPointF &p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

/// True when the point lies on a side of the box that `other` does not lie on: a control point that keeps
/// the box's side for a touch point standing in from it.
bool keepsSide(const QPointF &point, const QPointF &other, const Box &box)
{
    const auto on = [](double a, double b) { return std::abs(a - b) < 1e-12; };
    return (on(point.x(), box.x0) && !on(other.x(), box.x0)) || (on(point.x(), box.x1) && !on(other.x(), box.x1)) ||
           (on(point.y(), box.y0) && !on(other.y(), box.y0)) || (on(point.y(), box.y1) && !on(other.y(), box.y1));
}

/// Splits cubics into halves, the longest first, until the region has `curves` cubics. A cubic whose first
/// control point keeps a side of the box is split only when no other is left, and its first half then
/// keeps that side again.
void splitCurves(Commands &commands, int curves, const Box &box)
{
    const auto count = [&] {
        return std::count_if(commands.begin(), commands.end(), [](const Command &c) { return c.kind == 'C'; });
    };
    while (count() < curves) {
        size_t best = 0;
        double bestLength = -1;
        bool bestKeeps = true;
        QPointF previous;
        for (size_t i = 0; i < commands.size(); ++i) {
            const Command &c = commands[i];
            if (c.kind == 'C') {
                const bool keeps = keepsSide(c.points[0], previous, box) || keepsSide(c.points[1], c.points[2], box);
                const double length = std::hypot(c.points[2].x() - previous.x(), c.points[2].y() - previous.y());
                if ((bestKeeps && !keeps) || (keeps == bestKeeps && length > bestLength)) {
                    bestLength = length;
                    best = i;
                    bestKeeps = keeps;
                }
            }
            if (!c.points.empty())
                previous = c.points.back();
        }
        QPointF p0 = commands[best - 1].points.back();
        const Command c = commands[best];
        QPointF a = (p0 + c.points[0]) / 2, b = (c.points[0] + c.points[1]) / 2, d = (c.points[1] + c.points[2]) / 2;
        const QPointF e = (a + b) / 2, f = (b + d) / 2, m = (e + f) / 2;
        if (keepsSide(c.points[0], p0, box))
            a = c.points[0];
        if (keepsSide(c.points[1], c.points[2], box))
            d = c.points[1];
        commands[best] = Command{'C', {a, e, m}};
        commands.insert(commands.begin() + best + 1, Command{'C', {f, d, c.points[2]}});
    }
}

/// The rounded diamond of the parameters in the box, with its straight pieces on the box's sides.
Commands diamond(const Params &p, const Box &box, int lines, int curves)
{
    const double a = p.v[0], b = p.v[1], c = p.v[2], d = p.v[3];
    const auto at = [&](double u, double v) { return QPointF(box.x0 + u * (box.x1 - box.x0), box.y0 + v * (box.y1 - box.y0)); };
    // Lines are short flats at the touch points, spread over the four sides.
    int flats[4] = {0, 0, 0, 0};
    for (int i = 0; i < lines; ++i)
        flats[i % 4]++;
    const double e = 0.05;
    const auto half = [&](int side, double t) { return flats[side] ? std::min({e, t - 0.001, 0.999 - t}) : 0.0; };
    const double et = half(0, a), er = half(1, b), eb = half(2, c), el = half(3, d);
    // A touch point may stand in from its side: a control point then keeps the side of the box.
    const double st = p.v[8], sr = p.v[9], sb = p.v[10], sl = p.v[11];
    const QPointF t0 = at(a - et, st), t1 = at(a + et, st), r0 = at(1 - sr, b - er), r1 = at(1 - sr, b + er);
    const QPointF b0 = at(c + eb, 1 - sb), b1 = at(c - eb, 1 - sb), l0 = at(sl, d + el), l1 = at(sl, d - el);
    Commands commands;
    commands.push_back({'M', {t0}});
    const auto flat = [&](const QPointF &from, const QPointF &to, int n) {
        for (int i = 1; i <= n; ++i)
            commands.push_back({'L', {from + (to - from) * (double(i) / n)}});
    };
    flat(t0, t1, flats[0]);
    // A side between two touch points bows out toward its box corner (fullness above 0) or in toward the
    // box's middle (below 0); its control points stay inside the box either way.
    const auto unit = [&](const QPointF &q) {
        return QPointF((q.x() - box.x0) / (box.x1 - box.x0), (q.y() - box.y0) / (box.y1 - box.y0));
    };
    const QPointF middle(0.5, 0.5);
    const auto side = [&](const QPointF &from, const QPointF &to, const QPointF &corner, double k, bool horizontalFirst,
                          double standIn) {
        const QPointF f = unit(from), t = unit(to);
        QPointF c1, c2;
        if (k >= 0) {
            c1 = horizontalFirst ? QPointF(f.x() + k * (corner.x() - f.x()), f.y()) : QPointF(f.x(), f.y() + k * (corner.y() - f.y()));
            c2 = horizontalFirst ? QPointF(t.x(), t.y() + k * (corner.y() - t.y())) : QPointF(t.x() + k * (corner.x() - t.x()), t.y());
        } else {
            c1 = f + (-k) * (middle - f);
            c2 = t + (-k) * (middle - t);
        }
        if (standIn > 0) {
            // The first control point stays on the side the touch point stands in from.
            if (horizontalFirst)
                c1.setY(corner.y());
            else
                c1.setX(corner.x());
        }
        commands.push_back({'C', {at(c1.x(), c1.y()), at(c2.x(), c2.y()), to}});
    };
    side(t1, r0, QPointF(1, 0), p.v[4], true, st);
    flat(r0, r1, flats[1]);
    side(r1, b0, QPointF(1, 1), p.v[5], false, sr);
    flat(b0, b1, flats[2]);
    side(b1, l0, QPointF(0, 1), p.v[6], true, sb);
    flat(l0, l1, flats[3]);
    side(l1, t0, QPointF(0, 0), p.v[7], false, sl);
    splitCurves(commands, curves, box);
    commands.push_back({'Z', {}});
    return commands;
}

std::pair<double, double> mirrorConstants(const Figure &f, int sourceId)
{
    if (auto e = f.exceptions.find(sourceId); e != f.exceptions.end())
        return e->second;
    return {f.mirrorC, f.mirrorDy};
}

QPointF mirrorPoint(const Figure &f, const Region &source, const Region &target, const QPointF &p)
{
    if (f.mirrorKind == "box") {
        const Box &s = source.box, &t = target.box;
        const double u = (s.x1 - p.x()) / (s.x1 - s.x0), v = (p.y() - s.y0) / (s.y1 - s.y0);
        return {round(t.x0 + u * (t.x1 - t.x0), 7), round(t.y0 + v * (t.y1 - t.y0), 7)};
    }
    const auto [c, dy] = mirrorConstants(f, source.id);
    return {round(c - p.x(), f.mirrorRound), round(p.y() + dy, f.mirrorRound)};
}

Commands mirrored(const Figure &f, const Region &source, const Region &target, const Commands &commands)
{
    Commands out;
    for (const Command &c : commands) {
        Command m{c.kind, {}};
        for (const QPointF &p : c.points)
            m.points.push_back(mirrorPoint(f, source, target, p));
        out.push_back(m);
    }
    return out;
}

/// Moves the start of a closed path to the point of its outline nearest to `start`, which becomes exact.
Commands startAt(const Commands &commands, const QPointF &start, double *distance)
{
    // Find the nearest cubic and parameter.
    size_t best = 0;
    double bestT = 0, bestD = 1e9;
    QPointF previous;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command &c = commands[i];
        if (c.kind == 'C')
            for (int s = 1; s < 100; ++s) {
                const double t = s / 100.0;
                const QPointF q = cubicAt(previous, c.points[0], c.points[1], c.points[2], t);
                const double d = std::hypot(q.x() - start.x(), q.y() - start.y());
                if (d < bestD) {
                    bestD = d;
                    best = i;
                    bestT = t;
                }
            }
        if (!c.points.empty())
            previous = c.points.back();
    }
    if (distance)
        *distance = bestD;
    const QPointF p0 = commands[best - 1].points.back();
    const Command c = commands[best];
    const double t = bestT;
    const QPointF a = p0 + (c.points[0] - p0) * t, b = c.points[0] + (c.points[1] - c.points[0]) * t,
                  d = c.points[1] + (c.points[2] - c.points[1]) * t;
    const QPointF e = a + (b - a) * t, g = b + (d - b) * t, m = e + (g - e) * t;
    const QPointF shift = start - m;
    // The outline from the split on: second half, the commands after, those before, the first half.
    Commands out;
    out.push_back({'M', {start}});
    out.push_back({'C', {g + shift, d, c.points[2]}});
    for (size_t i = best + 1; i < commands.size(); ++i)
        if (commands[i].kind != 'Z')
            out.push_back(commands[i]);
    for (size_t i = 1; i < best; ++i)
        out.push_back(commands[i]);
    out.push_back({'C', {a, e + shift, start}});
    out.push_back({'Z', {}});
    return out;
}

void loadPlan(Figure &f, const QString &file)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    f.plan = QJsonDocument::fromJson(in.readAll()).object();
    f.view = f.plan["view"].toString();
    f.aspect = f.plan["aspect"].toDouble();
    const QJsonObject mirror = f.plan["mirror"].toObject();
    f.mirrorKind = mirror["kind"].toString();
    f.mirrorC = mirror["c"].toDouble(1);
    f.mirrorDy = mirror["dy"].toDouble(0);
    f.mirrorRound = mirror["round"].toInt(7);
    const QJsonObject exceptions = f.plan["mirrorExceptions"].toObject();
    for (auto it = exceptions.begin(); it != exceptions.end(); ++it)
        f.exceptions[it.key().toInt()] = {it.value().toObject()["c"].toDouble(), it.value().toObject()["dy"].toDouble()};
    for (const QJsonValue value : f.plan["regions"].toArray()) {
        const QJsonObject r = value.toObject();
        Region region;
        region.id = r["id"].toInt();
        region.group = r["group"];
        region.lines = r["lines"].toInt();
        region.curves = r["curves"].toInt();
        const QJsonArray b = r["box"].toArray();
        region.table = {b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()};
        region.box = region.table;
        if (r.contains("path")) {
            region.fixed = true;
            region.commands = parseCommands(r["path"].toString());
            region.box = commandBox(region.commands);
        }
        f.byId[region.id] = int(f.regions.size());
        f.regions.push_back(region);
    }
    f.params.resize(f.regions.size());
    if (f.plan.contains("sliver")) {
        const QJsonObject s = f.plan["sliver"].toObject();
        f.sliverRegion = f.byId[s["region"].toInt()];
        f.sliverStart = {s["start"][0].toDouble(), s["start"][1].toDouble()};
        Command c{'C', {}};
        for (const QJsonValue p : s["curve"].toArray())
            c.points.emplace_back(p[0].toDouble(), p[1].toDouble());
        f.sliverCurve = {c};
    }
    if (f.plan["headIsObstacle"].toBool())
        f.obstacle = toPath(parseCommands(f.plan["head"].toObject()["path"].toString()), 1, 1);
    // Partners and their boxes.
    for (const QJsonValue pair : f.plan["pairs"].toArray()) {
        int s = f.byId[pair[0].toInt()], t = f.byId[pair[1].toInt()];
        if (f.regions[t].fixed)
            std::swap(s, t);
        Region &source = f.regions[s];
        Region &target = f.regions[t];
        target.source = s;
        if (f.mirrorKind == "exact" && !source.fixed) {
            // The source's box inside its table's rounding and so that its mirror rounds to the partner's table.
            const auto [c, dy] = mirrorConstants(f, source.id);
            const double h = 0.0004999;
            const auto pick = [&](double own, double other, double sign, double offset) {
                // other = sign * value + offset
                const double lo = std::max(own - h, sign > 0 ? other - h - offset : offset - other - h);
                const double hi = std::min(own + h, sign > 0 ? other + h - offset : offset - other + h);
                if (lo > hi)
                    std::fprintf(stderr, "%s: region %d box cannot mirror onto %d\n", qPrintable(f.view), source.id, target.id);
                return lo > hi ? own : (lo + hi) / 2;
            };
            source.box.x0 = pick(source.table.x0, target.table.x1, -1, c);
            source.box.x1 = pick(source.table.x1, target.table.x0, -1, c);
            source.box.y0 = pick(source.table.y0, target.table.y0, 1, dy);
            source.box.y1 = pick(source.table.y1, target.table.y1, 1, dy);
        }
        if (f.mirrorKind == "exact") {
            const auto [c, dy] = mirrorConstants(f, source.id);
            target.box = {c - source.box.x1, c - source.box.x0, source.box.y0 + dy, source.box.y1 + dy};
        }
        if (source.fixed)
            target.fixed = true;
    }
}

/// The region's outline in the figure's own terms: its diamond, or its given path, or its source's mirror.
void buildCommands(Figure &f, int index)
{
    Region &r = f.regions[index];
    if (r.source >= 0) {
        Region &s = f.regions[r.source];
        Commands from = s.commands;
        if (index != f.sliverRegion && r.source == f.sliverRegion) {
            // The mirror leaves the inner sliver out: the outline only, closed on its start.
            from.erase(from.end() - 2);
        }
        r.commands = mirrored(f, s, r, from);
        return;
    }
    if (r.fixed)
        return;
    if (index == f.sliverRegion) {
        // One curve less: moving the start onto the given point splits one.
        Commands outline = diamond(f.params[index], r.box, r.lines, r.curves - 2);
        outline = startAt(outline, f.sliverStart, nullptr);
        outline.insert(outline.end() - 1, f.sliverCurve.front());
        r.commands = outline;
        return;
    }
    r.commands = diamond(f.params[index], r.box, r.lines, r.curves);
}

void rasterize(const Figure &f, Region &r)
{
    const double grow = kGap / 2 + 2 * kRes;
    const int ox = int(std::floor((r.box.x0 - grow) / kRes)), oy = int(std::floor((r.box.y0 * f.aspect - grow) / kRes));
    const int w = int(std::ceil((r.box.x1 + grow) / kRes)) - ox + 1, h = int(std::ceil((r.box.y1 * f.aspect + grow) / kRes)) - oy + 1;
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    const QPainterPath path = toPath(r.commands, 1 / kRes, f.aspect / kRes, ox, oy);
    painter.setPen(QPen(Qt::white, kGap / kRes, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    painter.end();
    r.mask = image;
    r.ox = ox;
    r.oy = oy;
}

long overlap(const Region &a, const Region &b)
{
    const int x0 = std::max(a.ox, b.ox), x1 = std::min(a.ox + a.mask.width(), b.ox + b.mask.width());
    const int y0 = std::max(a.oy, b.oy), y1 = std::min(a.oy + a.mask.height(), b.oy + b.mask.height());
    long count = 0;
    for (int y = y0; y < y1; ++y) {
        const uchar *la = a.mask.constScanLine(y - a.oy) - a.ox, *lb = b.mask.constScanLine(y - b.oy) - b.ox;
        for (int x = x0; x < x1; ++x)
            count += (la[x] & lb[x]) >> 7;
    }
    return count;
}

long filled(const Region &r)
{
    long count = 0;
    for (int y = 0; y < r.mask.height(); ++y) {
        const uchar *line = r.mask.constScanLine(y);
        for (int x = 0; x < r.mask.width(); ++x)
            count += line[x] >> 7;
    }
    return count;
}

/// Cells of the obstacle (the head) under a region's grown raster.
long obstacleOverlap(const Figure &f, const Region &r)
{
    if (!f.obstacle || r.box.y0 > f.obstacle->boundingRect().bottom() + 0.01)
        return 0;
    long count = 0;
    for (int y = 0; y < r.mask.height(); y += 1) {
        const uchar *line = r.mask.constScanLine(y);
        for (int x = 0; x < r.mask.width(); x += 1)
            if (line[x] & 0x80) {
                const QPointF p((x + r.ox) * kRes, (y + r.oy) * kRes / f.aspect);
                if (f.obstacle->contains(p))
                    ++count;
            }
    }
    return count;
}

/// The regions a unit consists of: the source and the regions mirroring it.
std::vector<int> unitOf(const Figure &f, int source)
{
    std::vector<int> unit{source};
    for (int i = 0; i < int(f.regions.size()); ++i)
        if (f.regions[i].source == source)
            unit.push_back(i);
    return unit;
}

double unitCost(Figure &f, const std::vector<int> &unit, long *overlapOut, double weight)
{
    long overlaps = 0;
    double fill = 0;
    double extra = 0;
    for (int i : unit) {
        const Region &r = f.regions[i];
        for (int n : r.neighbours)
            overlaps += overlap(r, f.regions[n]);
        overlaps += obstacleOverlap(f, r) / 4;
        const double boxCells = ((r.box.x1 - r.box.x0) / kRes) * ((r.box.y1 - r.box.y0) * f.aspect / kRes);
        fill += filled(r) / std::max(1.0, boxCells);
        if (i == f.sliverRegion) {
            // The sliver stays inside the region, away from its edge.
            const QPainterPath path = toPath(r.commands, 1, f.aspect);
            const QPointF s = f.sliverStart;
            const Command &c = f.sliverCurve.front();
            for (int k = 1; k <= 20; ++k) {
                const double t = k / 21.0;
                QPointF q = cubicAt(s, c.points[0], c.points[1], c.points[2], t);
                QPointF l = s + (c.points[2] - s) * t;
                for (const QPointF &p : {q, l})
                    for (const QPointF &d : {QPointF(0.002, 0), QPointF(-0.002, 0), QPointF(0, 0.002), QPointF(0, -0.002)})
                        if (!path.contains(QPointF(p.x(), p.y() * f.aspect) + d))
                            extra += 50;
            }
        }
    }
    if (overlapOut)
        *overlapOut = overlaps;
    return weight * overlaps - 100.0 * fill + extra * weight / 50;
}

void drawRegions(Figure &f)
{
    for (int i = 0; i < int(f.regions.size()); ++i)
        if (f.regions[i].source < 0)
            buildCommands(f, i);
    for (int i = 0; i < int(f.regions.size()); ++i)
        if (f.regions[i].source >= 0)
            buildCommands(f, i);
    // Neighbours: regions whose grown boxes meet.
    const double g = kGap;
    for (int i = 0; i < int(f.regions.size()); ++i)
        for (int j = 0; j < int(f.regions.size()); ++j) {
            if (i == j)
                continue;
            const Box &a = f.regions[i].box, &b = f.regions[j].box;
            if (a.x0 - g < b.x1 + g && b.x0 - g < a.x1 + g && a.y0 * f.aspect - g < b.y1 * f.aspect + g &&
                b.y0 * f.aspect - g < a.y1 * f.aspect + g)
                f.regions[i].neighbours.push_back(j);
        }
    for (Region &r : f.regions)
        rasterize(f, r);
    std::vector<std::vector<int>> units;
    for (int i = 0; i < int(f.regions.size()); ++i)
        if (f.regions[i].source < 0 && !f.regions[i].fixed)
            units.push_back(unitOf(f, i));
    QRandomGenerator random(20261219);
    // Penalty continuation: overlaps are cheap at first, so that neighbours share out the space, and then
    // so dear that none is left. Each sweep tries fresh parameters for every region, then small steps.
    const int sweeps = 20;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        const double weight = sweep == sweeps - 1 ? 1e6 : 5 * std::pow(200.0, double(sweep) / (sweeps - 2));
        long total = 0;
        for (const std::vector<int> &unit : units) {
            const int source = unit.front();
            const auto evaluate = [&](long *overlaps) {
                for (int i : unit) {
                    buildCommands(f, i);
                    rasterize(f, f.regions[i]);
                }
                return unitCost(f, unit, overlaps, weight);
            };
            long overlaps = 0;
            double cost = evaluate(&overlaps);
            const auto attempt = [&](const Params &candidate) {
                const Params saved = f.params[source];
                f.params[source] = candidate;
                long newOverlaps = 0;
                const double newCost = evaluate(&newOverlaps);
                if (newCost <= cost) {
                    cost = newCost;
                    overlaps = newOverlaps;
                    return;
                }
                f.params[source] = saved;
                evaluate(nullptr);
            };
            const int fresh = sweep < sweeps - 1 ? 24 : (overlaps > 0 ? 200 : 0);
            for (int t = 0; t < fresh; ++t) {
                Params p;
                for (int k = 0; k < 8; ++k)
                    p.v[k] = k < 4 ? 0.03 + 0.94 * random.generateDouble() : -0.7 + 1.35 * random.generateDouble();
                for (int k = 8; k < 12; ++k)
                    p.v[k] = random.generateDouble() < 0.6 ? 0 : 0.35 * random.generateDouble();
                if (source == f.sliverRegion) {
                    p.v[0] = std::min(p.v[0], 0.85);
                    p.v[1] = std::max(p.v[1], 0.25);
                }
                attempt(p);
            }
            const double sigma = 0.15 * (1 - double(sweep) / sweeps) + 0.03;
            const int steps = sweep == sweeps - 1 && overlaps > 0 ? 600 : 30;
            for (int t = 0; t < steps; ++t) {
                Params p = f.params[source];
                const int k = int(random.bounded(12));
                p.v[k] = k < 8 ? std::clamp(p.v[k] + sigma * (random.generateDouble() * 2 - 1), k < 4 ? 0.03 : -0.7, k < 4 ? 0.97 : kFullest)
                               : std::clamp(p.v[k] + sigma * (random.generateDouble() * 2 - 1), 0.0, 0.35);
                if (source == f.sliverRegion) {
                    p.v[0] = std::min(p.v[0], 0.85);
                    p.v[1] = std::max(p.v[1], 0.25);
                }
                attempt(p);
            }
            total += overlaps;
        }
        std::fprintf(stderr, "%s sweep %d weight %.0f overlap cells %ld\n", qPrintable(f.view), sweep, weight, total);
    }
    // Repair: two units still too close try fresh parameters together.
    std::map<int, int> unitOfRegion;
    for (int u = 0; u < int(units.size()); ++u)
        for (int i : units[u])
            unitOfRegion[i] = u;
    for (int round = 0; round < 3; ++round)
        for (int u = 0; u < int(units.size()); ++u) {
            long overlaps = 0;
            unitCost(f, units[u], &overlaps, 1e6);
            if (overlaps == 0)
                continue;
            for (int i : units[u])
                for (int n : f.regions[i].neighbours) {
                    if (!unitOfRegion.count(n) || overlap(f.regions[i], f.regions[n]) == 0)
                        continue;
                    const int v = unitOfRegion[n];
                    std::vector<int> both = units[u];
                    if (v != u)
                        both.insert(both.end(), units[v].begin(), units[v].end());
                    const auto rebuild = [&] {
                        for (int r : both) {
                            buildCommands(f, r);
                            rasterize(f, f.regions[r]);
                        }
                    };
                    const auto cost = [&] { return unitCost(f, both, nullptr, 1e6); };
                    double best = cost();
                    Params bestU = f.params[units[u].front()], bestV = f.params[units[v].front()];
                    for (int t = 0; t < 1500; ++t) {
                        for (int w : {u, v}) {
                            Params &p = f.params[units[w].front()];
                            const bool fresh = t % 3 == 0;
                            for (int k = 0; k < 8; ++k)
                                p.v[k] = fresh ? (k < 4 ? 0.03 + 0.94 * random.generateDouble() : -0.7 + 1.35 * random.generateDouble())
                                               : std::clamp((w == u ? bestU : bestV).v[k] + 0.08 * (random.generateDouble() * 2 - 1),
                                                            k < 4 ? 0.03 : -0.7, k < 4 ? 0.97 : kFullest);
                        }
                        rebuild();
                        const double c = cost();
                        if (c < best) {
                            best = c;
                            bestU = f.params[units[u].front()];
                            bestV = f.params[units[v].front()];
                        }
                    }
                    f.params[units[u].front()] = bestU;
                    f.params[units[v].front()] = bestV;
                    rebuild();
                }
        }
    // Last, the exact judgement: curves are flattened to a fixed tolerance in path units, so they are
    // judged at a large scale. Two units whose paths still meet try small changes together until neither
    // meets any neighbour, keeping the fullest of the first few that do.
    const auto exactPath = [&](int i) { return toPath(f.regions[i].commands, 1e4, 1e4 * f.aspect); };
    const auto meets = [&](int i, int n) { return exactPath(i).intersects(exactPath(n)); };
    const auto clear = [&](const std::vector<int> &regions) {
        for (int i : regions)
            for (int n : f.regions[i].neighbours)
                if (meets(i, n))
                    return false;
        return true;
    };
    for (int i = 0; i < int(f.regions.size()); ++i)
        for (int n : f.regions[i].neighbours) {
            if (n < i || !meets(i, n))
                continue;
            std::vector<int> moving;
            for (int r : {i, n}) {
                const int source = f.regions[r].source >= 0 ? f.regions[r].source : r;
                if (!f.regions[source].fixed && std::find(moving.begin(), moving.end(), source) == moving.end())
                    moving.push_back(source);
            }
            std::vector<int> regions;
            for (int source : moving)
                for (int r : unitOf(f, source))
                    regions.push_back(r);
            std::vector<Params> start, best;
            for (int source : moving)
                start.push_back(f.params[source]);
            double bestFill = -1;
            int found = 0;
            for (int t = 0; t < 6000 && found < 12; ++t) {
                // Alternately the touch points alone, which decide where two boxes' shapes meet, and all.
                const bool touchOnly = t % 2 == 0;
                const double sigma = touchOnly ? 0.05 + 0.4 * t / 6000 : 0.02 + 0.15 * t / 6000;
                for (size_t m = 0; m < moving.size(); ++m)
                    for (int k = 0; k < 12; ++k) {
                        if (touchOnly && k >= 4 && k < 8)
                            continue;
                        const double value = start[m].v[k] + sigma * (random.generateDouble() * 2 - 1);
                        f.params[moving[m]].v[k] = k >= 8 ? std::clamp(value, 0.0, 0.35)
                                                          : std::clamp(value, k < 4 ? 0.03 : -0.7, k < 4 ? 0.97 : kFullest);
                    }
                for (int r : regions)
                    buildCommands(f, r);
                if (!clear(regions))
                    continue;
                ++found;
                double fill = 0;
                for (int r : regions) {
                    rasterize(f, f.regions[r]);
                    fill += filled(f.regions[r]);
                }
                if (fill > bestFill) {
                    bestFill = fill;
                    best.clear();
                    for (int source : moving)
                        best.push_back(f.params[source]);
                }
            }
            for (size_t m = 0; m < moving.size(); ++m)
                f.params[moving[m]] = best.empty() ? start[m] : best[m];
            for (int r : regions) {
                buildCommands(f, r);
                rasterize(f, f.regions[r]);
            }
            std::fprintf(stderr, "%s: regions %d and %d %s\n", qPrintable(f.view), f.regions[i].id, f.regions[n].id,
                         best.empty() ? "still meet" : "now keep apart");
        }
    for (int i = 0; i < int(f.regions.size()); ++i)
        for (int n : f.regions[i].neighbours)
            // Curves are flattened to a fixed tolerance in path units: judge them at a large scale.
            if (n > i && toPath(f.regions[i].commands, 1e4, 1e4 * f.aspect).intersects(toPath(f.regions[n].commands, 1e4, 1e4 * f.aspect)))
                std::fprintf(stderr, "%s: regions %d and %d intersect\n", qPrintable(f.view), f.regions[i].id, f.regions[n].id);
    for (int i = 0; i < int(f.regions.size()); ++i)
        for (int n : f.regions[i].neighbours)
            if (n > i)
                if (const long cells = overlap(f.regions[i], f.regions[n]))
                    std::fprintf(stderr, "%s: regions %d and %d share %ld cells\n", qPrintable(f.view), f.regions[i].id, f.regions[n].id, cells);
}

QPolygonF convexHull(std::vector<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    const auto cross = [](const QPointF &o, const QPointF &a, const QPointF &b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

/// Chamfer distance (in cells) from every cell to the nearest set cell.
std::vector<float> distanceTo(const std::vector<uchar> &set, int w, int h)
{
    std::vector<float> d(size_t(w) * h);
    const float inf = 1e9f;
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = set[i] ? 0 : inf;
    const float a = 1, b = 1.4142f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float &v = d[size_t(y) * w + x];
            if (x > 0) v = std::min(v, d[size_t(y) * w + x - 1] + a);
            if (y > 0) {
                v = std::min(v, d[size_t(y - 1) * w + x] + a);
                if (x > 0) v = std::min(v, d[size_t(y - 1) * w + x - 1] + b);
                if (x + 1 < w) v = std::min(v, d[size_t(y - 1) * w + x + 1] + b);
            }
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float &v = d[size_t(y) * w + x];
            if (x + 1 < w) v = std::min(v, d[size_t(y) * w + x + 1] + a);
            if (y + 1 < h) {
                v = std::min(v, d[size_t(y + 1) * w + x] + a);
                if (x + 1 < w) v = std::min(v, d[size_t(y + 1) * w + x + 1] + b);
                if (x > 0) v = std::min(v, d[size_t(y + 1) * w + x - 1] + b);
            }
        }
    return d;
}

/// The outer boundary of the set cells, traced clockwise on screen, as cell corners in grid units.
std::vector<QPointF> traceBoundary(const std::vector<uchar> &set, int w, int h)
{
    const auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && set[size_t(y) * w + x]; };
    // Start at the topmost-leftmost set cell; walk the boundary edges with the set on the right hand.
    int sx = -1, sy = -1;
    for (int y = 0; y < h && sx < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y)) {
                sx = x;
                sy = y;
                break;
            }
    // Corner walk: position is a grid corner, direction one of right, down, left, up.
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    int x = sx, y = sy, dir = 0;
    std::vector<QPointF> points;
    do {
        points.emplace_back(x, y);
        x += dx[dir];
        y += dy[dir];
        // The cells ahead-left and ahead-right of the corner, looking along dir.
        for (int turn : {3, 0, 1, 2}) {
            const int nd = (dir + turn) % 4;
            // cell to the right of moving from (x,y) along nd
            int cx, cy, lx, ly;
            switch (nd) {
            case 0: cx = x; cy = y; lx = x; ly = y - 1; break;
            case 1: cx = x - 1; cy = y; lx = x; ly = y; break;
            case 2: cx = x - 1; cy = y - 1; lx = x - 1; ly = y; break;
            default: cx = x; cy = y - 1; lx = x - 1; ly = y - 1; break;
            }
            if (at(cx, cy) && !at(lx, ly)) {
                dir = nd;
                break;
            }
        }
    } while (!(x == sx && y == sy) && points.size() < 1000000);
    return points;
}

double polygonDistance(const QPolygonF &polygon, const QPointF &p)
{
    double best = 1e9;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[i + 1];
        const QPointF ab = b - a;
        const double len = QPointF::dotProduct(ab, ab);
        const double t = len > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len, 0.0, 1.0) : 0;
        const QPointF q = a + ab * t;
        best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

/// A closed outline through the points: the straightest `lines` segments straight, the rest Catmull-Rom
/// cubics; the first point is the start.
Commands smoothOutline(const std::vector<QPointF> &p, int lines)
{
    const int n = int(p.size());
    std::vector<std::pair<double, int>> straightness;
    const auto turn = [&](int i) {
        const QPointF a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        const double t = std::atan2(c.y() - b.y(), c.x() - b.x()) - std::atan2(b.y() - a.y(), b.x() - a.x());
        return std::abs(std::remainder(t, 2 * M_PI));
    };
    for (int i = 0; i < n; ++i)
        straightness.emplace_back(turn(i) + turn((i + 1) % n), i);
    std::sort(straightness.begin(), straightness.end());
    std::vector<bool> straight(n, false);
    for (int i = 0; i < lines && i < n; ++i)
        straight[straightness[i].second] = true;
    Commands commands{{'M', {p[0]}}};
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        if (straight[i])
            commands.push_back({'L', {p2}});
        else
            commands.push_back({'C', {p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2}});
    }
    commands.push_back({'Z', {}});
    return commands;
}

/// Resamples a closed polyline into n points evenly along it, the first nearest to `start`.
std::vector<QPointF> resample(const std::vector<QPointF> &chain, int n, const QPointF &start, double aspect)
{
    std::vector<double> along{0};
    const auto dist = [&](const QPointF &a, const QPointF &b) { return std::hypot(a.x() - b.x(), (a.y() - b.y()) * aspect); };
    for (size_t i = 1; i <= chain.size(); ++i)
        along.push_back(along.back() + dist(chain[i - 1], chain[i % chain.size()]));
    // Begin at the chain point nearest to the start.
    size_t first = 0;
    double best = 1e9;
    for (size_t i = 0; i < chain.size(); ++i)
        if (double d = dist(chain[i], start); d < best) {
            best = d;
            first = i;
        }
    const double total = along.back();
    std::vector<QPointF> out;
    size_t j = first;
    for (int k = 0; k < n; ++k) {
        const double target = std::fmod(along[first] + total * k / n, total);
        while (!(along[j] <= target && target <= along[j + 1]))
            j = (j + 1) % chain.size();
        const double t = along[j + 1] > along[j] ? (target - along[j]) / (along[j + 1] - along[j]) : 0;
        out.push_back(chain[j] + (chain[(j + 1) % chain.size()] - chain[j]) * t);
    }
    out[0] = start;
    return out;
}

QRectF drawnBox(const Commands &commands)
{
    return toPath(commands, 1, 1).boundingRect();
}

/// The outline's extreme drawn coordinate on one side (0 left, 1 right, 2 top, 3 bottom).
double drawnExtreme(const Commands &commands, int side)
{
    const QRectF r = drawnBox(commands);
    return side == 0 ? r.left() : side == 1 ? r.right() : side == 2 ? r.top() : r.bottom();
}

/// Gives the outline its control-point box and drawn extents: every control point held inside the drawn
/// box; where the control box reaches beyond it, the control point after the extreme point is set out
/// there, and the extreme point drawn in until the curve again just reaches the drawn box.
void fitExtents(Commands &commands, const Box &control, const Box &drawn)
{
    for (Command &c : commands)
        for (QPointF &p : c.points) {
            p.setX(std::clamp(p.x(), drawn.x0, drawn.x1));
            p.setY(std::clamp(p.y(), drawn.y0, drawn.y1));
        }
    commands[commands.size() - 2].points.back() = commands[0].points[0];
    for (int side = 0; side < 4; ++side) {
        const double want = side == 0 ? control.x0 : side == 1 ? control.x1 : side == 2 ? control.y0 : control.y1;
        const double edge = side == 0 ? drawn.x0 : side == 1 ? drawn.x1 : side == 2 ? drawn.y0 : drawn.y1;
        if (std::round(edge * 1000) == std::round(want * 1000))
            continue;
        const auto coord = [side](QPointF &p) -> qreal & { return side < 2 ? p.rx() : p.ry(); };
        const double inward = side % 2 == 0 ? 1 : -1;
        // The cubic ending on the extreme point, or the one nearest the edge.
        size_t index = 0;
        double nearest = 1e9;
        for (size_t i = 1; i + 1 < commands.size(); ++i) {
            if (commands[i].kind != 'C')
                continue;
            QPointF end = commands[i].points[2];
            const double distance = std::abs(coord(end) - edge);
            // Not the last, which ends on the given start.
            if (distance < nearest && i + 2 < commands.size()) {
                nearest = distance;
                index = i;
            }
        }
        if (index == 0)
            continue;
        // When the cubic after it is one too, the two become one cubic, whose control points reach out to the
        // box while its curve just touches the drawn box; the segment count is kept by splitting another.
        if (std::abs(want - edge) <= 0.01 && index + 2 < commands.size() && commands[index + 1].kind == 'C') {
            // Near: the cubic after the extreme point reaches out to the box, and the point is drawn in until
            // the curve again just touches the drawn box.
            coord(commands[index + 1].points[0]) = want;
            const QPointF vertex = commands[index].points[2], before = commands[index].points[1];
            double lo = 0, hi = 4 * std::abs(want - edge) + 0.002;
            for (int step = 0; step < 60; ++step) {
                const double s = (lo + hi) / 2;
                QPointF v = vertex, c = before;
                coord(v) += inward * s;
                coord(c) += inward * s;
                commands[index].points[2] = v;
                commands[index].points[1] = c;
                if ((drawnExtreme(commands, side) - edge) * inward < 0)
                    lo = s;
                else
                    hi = s;
            }
            QPointF v = vertex, c = before;
            coord(v) += inward * hi;
            coord(c) += inward * hi;
            commands[index].points[2] = v;
            commands[index].points[1] = c;
            continue;
        }
        bool merged = false;
        if (index + 2 < commands.size() && commands[index + 1].kind == 'C') {
            const Command next = commands[index + 1];
            commands[index] = Command{'C', {commands[index].points[0], next.points[1], next.points[2]}};
            commands.erase(commands.begin() + long(index) + 1);
            merged = true;
        }
        Command &cubic = commands[index];
        coord(cubic.points[0]) = want;
        const QPointF second = cubic.points[1];
        // From out at the box's side (a negative shift) to well inside.
        double lo = -std::abs(want - edge), hi = 20 * std::abs(want - edge) + 0.01;
        for (int step = 0; step < 60; ++step) {
            const double s = (lo + hi) / 2;
            QPointF moved = second;
            coord(moved) = edge + inward * s;
            cubic.points[1] = moved;
            const double reach = drawnExtreme(commands, side);
            if ((reach - edge) * inward < 0)
                lo = s; // still beyond the drawn box
            else
                hi = s;
        }
        QPointF settled = second;
        coord(settled) = edge + inward * hi;
        cubic.points[1] = settled;
        if (qEnvironmentVariableIsSet("ANATOMY_DEBUG"))
            std::fprintf(stderr, "side %d want %.5f edge %.5f index %zu merged %d reach %.5f\n", side, want, edge, index, int(merged),
                         drawnExtreme(commands, side));
        if (merged) {
            const long curves = std::count_if(commands.begin(), commands.end(), [](const Command &c) { return c.kind == 'C'; });
            splitCurves(commands, int(curves) + 1, control);
        }
    }
}

Box boxOf(const QJsonValue &value)
{
    return {value[0].toDouble(), value[1].toDouble(), value[2].toDouble(), value[3].toDouble()};
}

/// Puts the most extreme on-curve point of each side exactly on the drawn box.
void snapExtremes(Commands &commands, const Box &drawn)
{
    for (int side = 0; side < 4; ++side) {
        const auto mostExtreme = [&](size_t from, size_t to) {
            size_t best = from;
            double bestValue = side % 2 == 0 ? 1e9 : -1e9;
            for (size_t i = from; i < to; ++i) {
                const QPointF p = commands[i].points.back();
                const double v = side < 2 ? p.x() : p.y();
                if ((side % 2 == 0 && v < bestValue) || (side % 2 == 1 && v > bestValue)) {
                    bestValue = v;
                    best = i;
                }
            }
            return best;
        };
        size_t best = mostExtreme(0, commands.size() - 1);
        // The start is given: then the most extreme of the other points goes onto the edge.
        if (best == 0)
            best = mostExtreme(1, commands.size() - 2);
        QPointF &p = commands[best].points.back();
        (side < 2 ? p.rx() : p.ry()) = side == 0 ? drawn.x0 : side == 1 ? drawn.x1 : side == 2 ? drawn.y0 : drawn.y1;
    }
}

/// The least distance, in widths, of every point of every region inside the outline; negative when one lies out.
double leastMargin(const Figure &f, const Commands &body)
{
    const QPainterPath path = toPath(body, 1, f.aspect);
    const QPolygonF polygon = path.toFillPolygon();
    double least = 1e9;
    for (const Region &r : f.regions)
        for (const Command &c : r.commands)
            for (const QPointF &p : c.points) {
                const QPointF q(p.x(), p.y() * f.aspect);
                const double d = polygonDistance(polygon, q);
                least = std::min(least, path.contains(q) ? d : -d);
            }
    return least;
}

Commands drawBody(const Figure &f)
{
    const QJsonObject plan = f.plan["body"].toObject();
    // A body drawn by hand where the traced closing cannot hold the shape in the plan's segment counts: the
    // female back's legs, which stand apart from the crotch down between regions only a narrow gap apart.
    if (plan.contains("path"))
        return parseCommands(plan["path"].toString());
    const Box control = boxOf(plan["box"]), drawn = boxOf(plan["drawn"]);
    const QPointF start(plan["start"][0].toDouble(), plan["start"][1].toDouble());
    const int lines = plan["lines"].toInt(), curves = plan["curves"].toInt();
    const double margin = f.plan["margin"].toDouble();
    const double res = 0.002, pad = 0.03;
    const int w = int((1 + 2 * pad) / res), h = int((1 + 2 * pad) * f.aspect / res);
    const auto grid = [&](const QPointF &p) { return QPointF((p.x() + pad) / res, (p.y() + pad) * f.aspect / res); };
    const auto gridPath = [&](const Commands &c) { return toPath(c, 1 / res, f.aspect / res, -pad / res, -pad * f.aspect / res); };
    for (double grow = 0.004; grow < 0.03; grow += 0.003) {
        QImage image(w, h, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 2 * (margin + grow) / res, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        // Limbs and trunk as hulls of their regions.
        std::map<QString, std::vector<QPointF>> clusters;
        for (const Region &r : f.regions) {
            painter.drawPath(gridPath(r.commands));
            const double cx = (r.box.x0 + r.box.x1) / 2, cy = (r.box.y0 + r.box.y1) / 2;
            const QString cluster = cy > 0.44 ? (cx < 0.5 ? "legL" : "legR") : cx < 0.3 ? "armL" : cx > 0.7 ? "armR" : "trunk";
            for (const Command &c : r.commands)
                for (const QPointF &p : c.points)
                    clusters[cluster].push_back(grid(p));
        }
        for (auto &[name, points] : clusters)
            painter.drawPolygon(convexHull(points));
        for (bool right : {false, true})
            for (const char *part : {"hand", "foot"}) {
                QPolygonF polygon;
                for (const QJsonValue p : plan[part].toArray())
                    polygon << grid(QPointF(right ? 1 - p[0].toDouble() : p[0].toDouble(), p[1].toDouble()));
                painter.drawPolygon(polygon);
            }
        double top = 1;
        for (const Region &r : f.regions)
            top = std::min(top, r.box.y0);
        const QJsonArray neck = plan["neck"].toArray();
        painter.drawRect(QRectF(grid(QPointF(neck[0].toDouble(), drawn.y0)), grid(QPointF(neck[1].toDouble(), top + 0.06))));
        painter.end();
        // Closing: grow by the radius, then shrink by it, which fills the narrow gaps between the shapes.
        std::vector<uchar> set(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                set[size_t(y) * w + x] = image.constScanLine(y)[x] > 127;
        const float radius = 0.012f / float(res);
        std::vector<float> toSet = distanceTo(set, w, h);
        std::vector<uchar> grown(set.size()), outside(set.size());
        for (size_t i = 0; i < set.size(); ++i)
            outside[i] = !(grown[i] = toSet[i] <= radius);
        std::vector<float> toOutside = distanceTo(outside, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double fx = x * res - pad, fy = y * res / f.aspect - pad;
                const size_t i = size_t(y) * w + x;
                set[i] = toOutside[i] > radius && fx >= drawn.x0 && fx + res <= drawn.x1 && fy >= drawn.y0 &&
                         fy + res / f.aspect <= drawn.y1;
            }
        // The legs stand apart from the crotch down: between them, a wedge widening to the feet is cleared
        // wherever no region (grown by the margin) lies.
        if (plan.contains("crotch")) {
            QImage regions(w, h, QImage::Format_Grayscale8);
            regions.fill(0);
            QPainter regionPainter(&regions);
            regionPainter.setPen(QPen(Qt::white, 2 * (margin + 0.012) / res, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            regionPainter.setBrush(Qt::white);
            for (const Region &r : f.regions)
                regionPainter.drawPath(gridPath(r.commands));
            regionPainter.end();
            const double crotch = plan["crotch"].toDouble();
            for (int y = 0; y < h; ++y) {
                const double fy = y * res / f.aspect - pad;
                if (fy <= crotch)
                    continue;
                const double half = 0.045 * std::min(1.0, (fy - crotch) / 0.25);
                for (int x = 0; x < w; ++x) {
                    const double fx = x * res - pad;
                    if (std::abs(fx - 0.5) <= half && regions.constScanLine(y)[x] < 128)
                        set[size_t(y) * w + x] = 0;
                }
            }
        }
        std::vector<QPointF> chain = traceBoundary(set, w, h);
        for (QPointF &p : chain)
            p = QPointF(p.x() * res - pad, p.y() * res / f.aspect - pad);
        // A light smoothing of the cell staircase.
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<QPointF> next(chain.size());
            for (size_t i = 0; i < chain.size(); ++i)
                next[i] = (chain[(i + chain.size() - 1) % chain.size()] + 2 * chain[i] + chain[(i + 1) % chain.size()]) / 4;
            chain = next;
        }
        const std::vector<QPointF> points = resample(chain, lines + curves, start, f.aspect);
        Commands body = smoothOutline(points, lines);
        snapExtremes(body, drawn);
        fitExtents(body, control, drawn);
        const double least = leastMargin(f, body);
        std::fprintf(stderr, "%s body grow %.3f least margin %.5f\n", qPrintable(f.view), grow, least);
        if (least >= margin + 0.0005)
            return body;
    }
    std::fprintf(stderr, "%s: the body does not hold every region with its margin\n", qPrintable(f.view));
    return {};
}

Commands drawHead(const Figure &f)
{
    const QJsonObject plan = f.plan["head"].toObject();
    if (plan.contains("path"))
        return parseCommands(plan["path"].toString());
    const Box control = boxOf(plan["box"]), drawn = boxOf(plan["drawn"]);
    const QPointF start(plan["start"][0].toDouble(), plan["start"][1].toDouble());
    const int lines = plan["lines"].toInt(), curves = plan["curves"].toInt();
    const double cx = (drawn.x0 + drawn.x1) / 2, rx = (drawn.x1 - drawn.x0) / 2;
    const double cy = (drawn.y0 + drawn.y1) / 2, ry = (drawn.y1 - drawn.y0) / 2;
    // An egg as wide as the start point's distance from the middle, the ears standing out to the box.
    const double side = std::abs(start.x() - cx);
    const double earY = cy + 0.15 * ry;
    std::vector<QPointF> chain;
    for (int i = 0; i < 720; ++i) {
        const double t = 2 * M_PI * i / 720;
        const double y = cy - ry * std::cos(t);
        const double narrow = 1 - 0.25 * std::pow(std::max(0.0, -std::cos(t)), 2);
        const double ear = std::exp(-std::pow((y - earY) / (0.12 * ry), 2));
        const double r = (side + (rx - side) * ear) * narrow;
        chain.emplace_back(cx + r * std::sin(t), y);
    }
    const std::vector<QPointF> points = resample(chain, lines + curves, start, f.aspect);
    Commands head = smoothOutline(points, lines);
    snapExtremes(head, drawn);
    fitExtents(head, control, drawn);
    return head;
}

void writeFigure(const Figure &f, const Commands &body, const Commands &head, const QString &file)
{
    QJsonArray regions;
    std::vector<const Region *> sorted;
    for (const Region &r : f.regions)
        sorted.push_back(&r);
    std::sort(sorted.begin(), sorted.end(), [](const Region *a, const Region *b) { return a->id < b->id; });
    for (const Region *r : sorted)
        regions.append(QJsonObject{{"id", r->id}, {"group", r->group}, {"path", writeCommands(r->commands)}});
    const bool headFirst = f.plan["outlineOrder"].toString() == "head-body";
    QJsonObject out{{"view", f.view}, {"regions", regions}, {"body", writeCommands(body)}, {"head", writeCommands(head)},
                    {"buildOrder", headFirst ? QJsonArray{"head", "body"} : QJsonArray{"body", "head"}},
                    {"fillOrder", f.plan["fillOrder"].toString() == "head-body" ? QJsonArray{"head", "body"} : QJsonArray{"body", "head"}}};
    QFile output(file);
    output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    output.write(QJsonDocument(out).toJson(QJsonDocument::Indented));
}

void writePreview(const Figure &f, const Commands &body, const Commands &head, const QString &file)
{
    const double width = 700, height = width * f.aspect;
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3b, 0x3b, 0x3b));
    painter.drawPath(toPath(body, width, height));
    painter.drawPath(toPath(head, width, height));
    for (const Region &r : f.regions) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv((r.id * 47) % 360, 120, 230));
        painter.drawPath(toPath(r.commands, width, height));
        painter.setPen(QPen(QColor(255, 0, 0, 90), 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(r.table.x0 * width, r.table.y0 * height), QPointF(r.table.x1 * width, r.table.y1 * height)));
        painter.setPen(Qt::black);
        painter.setFont(QFont("sans", 7));
        painter.drawText(QRectF(QPointF(r.table.x0 * width, r.table.y0 * height), QPointF(r.table.x1 * width, r.table.y1 * height)),
                         Qt::AlignCenter, QString::number(r.id));
    }
    painter.end();
    image.save(file);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <plans dir> <output dir> [preview dir] [view]\n", argv[0]);
        return 2;
    }
    const QDir plans(QString::fromLocal8Bit(argv[1])), output(QString::fromLocal8Bit(argv[2]));
    const QString previews = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString only = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    int failures = 0;
    for (const QString &name : plans.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        Figure f;
        loadPlan(f, plans.filePath(name));
        kGap = f.plan["gap"].toDouble(0.0042);
        if (!only.isEmpty() && f.view != only)
            continue;
        // With --outline-only the regions of the existing data file stay as they are; only the outline
        // is drawn anew.
        const QString existing = output.filePath(f.view + ".json");
        if (qEnvironmentVariableIsSet("ANATOMY_OUTLINE_ONLY") && QFile::exists(existing)) {
            QFile in(existing);
            in.open(QIODevice::ReadOnly);
            for (const QJsonValue value : QJsonDocument::fromJson(in.readAll()).object()["regions"].toArray())
                f.regions[f.byId[value.toObject()["id"].toInt()]].commands = parseCommands(value.toObject()["path"].toString());
            for (Region &r : f.regions)
                rasterize(f, r);
        } else {
            drawRegions(f);
        }
        long overlaps = 0;
        for (const Region &r : f.regions)
            for (int n : r.neighbours)
                overlaps += overlap(r, f.regions[n]);
        const Commands body = drawBody(f);
        const Commands head = drawHead(f);
        if (overlaps > 0 || body.empty()) {
            std::fprintf(stderr, "%s: %ld overlapping cells\n", qPrintable(f.view), overlaps);
            ++failures;
        }
        if (!body.empty())
            writeFigure(f, body, head, output.filePath(f.view + ".json"));
        if (!previews.isEmpty())
            writePreview(f, body, head, QDir(previews).filePath(f.view + ".png"));
    }
    return failures == 0 ? 0 : 1;
}
