#include "components/pages/goal-journey-graph-page/graph-edges.item.h"

#include "components/pages/goal-journey-graph-page/feathered-triangles.h"
#include "components/pages/goal-journey-graph-page/graph-viewport.list-model.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <cmath>
#include <vector>

namespace movara {

namespace {

constexpr int kPaints = 3;

/// What the software renderer paints of one paint's edges: the segments as wide lines with flat ends and
/// the arrowheads and bevels as one filled path.
struct PaintedEdges {
    QColor color;
    std::vector<QLineF> lines;
    QPainterPath fills;
};

/// The edges for the software renderer, painted with its painter. Wide lines with flat ends are filled by
/// the raster engine as they are, without the outline a stroked path needs before it is filled.
class EdgePainterNode : public QSGRenderNode {
public:
    EdgePainterNode(QQuickWindow *window, double width) : m_window(window), m_width(width) {}

    void setEdges(std::vector<PaintedEdges> edges, const QRectF &rect)
    {
        m_edges = std::move(edges);
        m_rect = rect;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        painter->save();
        // The clip goes first: it is given in the window's coordinates.
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, true);
        for (const PaintedEdges &paint : m_edges) {
            painter->setPen(QPen(paint.color, m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawLines(paint.lines.data(), int(paint.lines.size()));
            painter->setPen(Qt::NoPen);
            painter->setBrush(paint.color);
            painter->drawPath(paint.fills);
        }
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow *m_window;
    double m_width;
    std::vector<PaintedEdges> m_edges;
    QRectF m_rect;
};

void addTriangle(QPainterPath &path, const std::array<QPointF, 3> &corners)
{
    path.moveTo(corners[0]);
    path.lineTo(corners[1]);
    path.lineTo(corners[2]);
    path.closeSubpath();
}

} // namespace

GraphEdges::GraphEdges(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void GraphEdges::setEdges(GraphViewportNodes *edges)
{
    if (m_edges == edges)
        return;
    if (m_edges)
        disconnect(m_edges, nullptr, this, nullptr);
    m_edges = edges;
    if (m_edges) {
        connect(m_edges, &GraphViewportNodes::edgesChanged, this, &GraphEdges::edgesMoved);
        connect(m_edges, &QObject::destroyed, this, &GraphEdges::edgesMoved);
    }
    edgesMoved();
    emit edgesChanged();
}

void GraphEdges::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The painter scales its lines itself; triangles are remade only once their soft edges drift well
    // away from a device pixel, so that a pinch does not rebuild them at every step.
    if (m_builtFeather > 0 && featherDrifted())
        update();
    emit zoomChanged();
}

void GraphEdges::setColor(int paint, const QColor &color)
{
    if (m_colors[paint] == color)
        return;
    m_colors[paint] = color;
    edgesMoved();
    emit colorsChanged();
}

void GraphEdges::edgesMoved()
{
    m_nodeCurrent = false;
    update();
}

double GraphEdges::devicePixel() const
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return 1.0 / (std::max(m_zoom, GraphSceneModel::kMinimumZoom) * ratio);
}

bool GraphEdges::featherDrifted() const
{
    const double drift = devicePixel() / m_builtFeather;
    return drift < 0.8 || drift > 1.25;
}

QSGNode *GraphEdges::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (!m_edges || !m_edges->scene() || m_edges->edgeIndexes().empty()) {
        delete node;
        m_builtFeather = 0;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return updatePainterNode(node);
    return updateGeometryNode(node);
}

QSGNode *GraphEdges::updatePainterNode(QSGNode *node)
{
    auto *painted = static_cast<EdgePainterNode *>(node);
    if (!painted) {
        painted = new EdgePainterNode(window(), 2 * GraphSceneModel::kEdgeHalfWidth);
        m_nodeCurrent = false;
    }
    if (m_nodeCurrent)
        return painted;
    std::vector<PaintedEdges> paints(kPaints);
    for (int paint = 0; paint < kPaints; ++paint) {
        paints[size_t(paint)].color = m_colors[paint];
        paints[size_t(paint)].fills.setFillRule(Qt::WindingFill);
    }
    const auto &edges = m_edges->scene()->edges();
    QRectF bounds;
    for (const int e : m_edges->edgeIndexes()) {
        const SceneEdge &edge = edges[size_t(e)];
        PaintedEdges &paint = paints[size_t(edge.paint)];
        paint.lines.insert(paint.lines.end(), edge.stroke.segments.begin(), edge.stroke.segments.end());
        for (const auto &bevel : edge.stroke.bevels)
            addTriangle(paint.fills, bevel);
        addTriangle(paint.fills, edge.arrow);
        bounds = bounds.united(edge.bounds);
    }
    painted->setEdges(std::move(paints), bounds);
    m_nodeCurrent = true;
    return painted;
}

QSGNode *GraphEdges::updateGeometryNode(QSGNode *node)
{
    const double feather = devicePixel();
    auto *geometryNode = static_cast<QSGGeometryNode *>(node);
    if (!geometryNode) {
        geometryNode = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        geometryNode->setGeometry(geometry);
        geometryNode->setMaterial(new QSGVertexColorMaterial);
        geometryNode->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        m_nodeCurrent = false;
    }
    if (m_nodeCurrent && !featherDrifted())
        return geometryNode;
    QRgb colors[kPaints];
    for (int paint = 0; paint < kPaints; ++paint)
        colors[paint] = qPremultiply(m_colors[paint].rgba());
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    FeatheredTriangles triangles(vertices, feather);
    const auto &edges = m_edges->scene()->edges();
    for (const int e : m_edges->edgeIndexes()) {
        const SceneEdge &edge = edges[size_t(e)];
        const QRgb color = colors[edge.paint];
        for (const QLineF &segment : edge.stroke.segments)
            triangles.appendSegment(segment, GraphSceneModel::kEdgeHalfWidth, color);
        for (const auto &bevel : edge.stroke.bevels)
            triangles.appendTriangle(bevel, color);
        triangles.appendTriangle(edge.arrow, color);
    }
    QSGGeometry *geometry = geometryNode->geometry();
    geometry->allocate(int(vertices.size()));
    std::copy(vertices.begin(), vertices.end(), geometry->vertexDataAsColoredPoint2D());
    geometryNode->markDirty(QSGNode::DirtyGeometry);
    m_nodeCurrent = true;
    m_builtFeather = feather;
    return geometryNode;
}

} // namespace movara
