#pragma once

#include <QLineF>
#include <QPointF>
#include <QRgb>
#include <QSGGeometry>

#include <array>
#include <vector>

namespace movara {

/// Appends triangles that fill shapes with soft edges for a renderer that draws coloured triangles without
/// antialiasing of its own: every edge that faces outwards gets a band `feather` wide (a device pixel in
/// the item's units), centred on it, whose colour fades from full to none, so that a pixel's cover is about
/// how much of it the shape covers. Colours are premultiplied, as vertex colours are blended.
class FeatheredTriangles {
public:
    FeatheredTriangles(std::vector<QSGGeometry::ColoredPoint2D> &vertices, double feather);

    /// A rectangle along the line, `2 * halfWidth` wide, with soft sides and hard ends. A line thinner than
    /// the feather keeps its cover by fading the whole band in proportion.
    void appendSegment(const QLineF &line, double halfWidth, QRgb color);
    /// A filled triangle with soft edges on all sides.
    void appendTriangle(const std::array<QPointF, 3> &corners, QRgb color);

    static constexpr int kVerticesPerSegment = 18;
    static constexpr int kVerticesPerTriangle = 21;

private:
    void appendQuad(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d, QRgb nearColor,
                    QRgb farColor);
    void appendVertex(const QPointF &p, QRgb color);

    std::vector<QSGGeometry::ColoredPoint2D> &m_vertices;
    double m_feather;
};

} // namespace movara
