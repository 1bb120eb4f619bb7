#include "components/pages/goal-journey-graph-page/feathered-triangles.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QRgb faded(QRgb color, double share)
{
    const auto scale = [share](int channel) { return int(std::lround(channel * share)); };
    return qRgba(scale(qRed(color)), scale(qGreen(color)), scale(qBlue(color)), scale(qAlpha(color)));
}

QPointF unitNormal(const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF();
}

} // namespace

FeatheredTriangles::FeatheredTriangles(std::vector<QSGGeometry::ColoredPoint2D> &vertices, double feather)
    : m_vertices(vertices), m_feather(feather)
{
}

void FeatheredTriangles::appendVertex(const QPointF &p, QRgb color)
{
    QSGGeometry::ColoredPoint2D vertex;
    vertex.set(float(p.x()), float(p.y()), uchar(qRed(color)), uchar(qGreen(color)), uchar(qBlue(color)),
               uchar(qAlpha(color)));
    m_vertices.push_back(vertex);
}

void FeatheredTriangles::appendQuad(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d,
                                    QRgb nearColor, QRgb farColor)
{
    // a and b lie on the near side, c and d on the far side, c beside b.
    appendVertex(a, nearColor);
    appendVertex(b, nearColor);
    appendVertex(c, farColor);
    appendVertex(a, nearColor);
    appendVertex(c, farColor);
    appendVertex(d, farColor);
}

void FeatheredTriangles::appendSegment(const QLineF &line, double halfWidth, QRgb color)
{
    const QPointF n = unitNormal(line.p1(), line.p2());
    const double inner = std::max(0.0, halfWidth - m_feather / 2);
    const double outer = inner + m_feather;
    const QRgb core = faded(color, std::min(1.0, 2 * halfWidth / m_feather));
    const QRgb none = qRgba(0, 0, 0, 0);
    const QPointF p = line.p1(), q = line.p2();
    appendQuad(p + n * inner, q + n * inner, q - n * inner, p - n * inner, core, core);
    appendQuad(p + n * inner, q + n * inner, q + n * outer, p + n * outer, core, none);
    appendQuad(p - n * inner, q - n * inner, q - n * outer, p - n * outer, core, none);
}

void FeatheredTriangles::appendTriangle(const std::array<QPointF, 3> &corners, QRgb color)
{
    const QRgb none = qRgba(0, 0, 0, 0);
    for (const QPointF &corner : corners)
        appendVertex(corner, color);
    const QPointF centre = (corners[0] + corners[1] + corners[2]) / 3;
    for (size_t i = 0; i < 3; ++i) {
        const QPointF &a = corners[i];
        const QPointF &b = corners[(i + 1) % 3];
        QPointF out = unitNormal(a, b);
        if (QPointF::dotProduct(out, a - centre) < 0)
            out = -out;
        const QPointF half = out * (m_feather / 2);
        appendQuad(a - half, b - half, b + half, a + half, color, none);
    }
}

} // namespace movara
