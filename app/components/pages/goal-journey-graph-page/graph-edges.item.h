#pragma once

#include "components/pages/goal-journey-graph-page/graph-viewport.list-model.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The edges of a laid-out graph near the part in view, drawn under its nodes as one scene-graph node: the
/// lines and arrowheads that the scene flattened once per layout, antialiased. The software renderer paints
/// them as wide straight lines, which it fills directly, instead of stroking curved paths; other renderers
/// draw them as triangles whose edges fade over a device pixel.
class GraphEdges : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::GraphViewportNodes *edges READ edges WRITE setEdges NOTIFY edgesChanged)
    /// The scale the item is shown at, for the softened edges to stay a device pixel wide.
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(QColor standardColor READ standardColor WRITE setStandardColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor additionColor READ additionColor WRITE setAdditionColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor removalColor READ removalColor WRITE setRemovalColor NOTIFY colorsChanged)
public:
    explicit GraphEdges(QQuickItem *parent = nullptr);

    GraphViewportNodes *edges() const { return m_edges; }
    void setEdges(GraphViewportNodes *edges);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    QColor standardColor() const { return m_colors[0]; }
    void setStandardColor(const QColor &color) { setColor(0, color); }
    QColor additionColor() const { return m_colors[1]; }
    void setAdditionColor(const QColor &color) { setColor(1, color); }
    QColor removalColor() const { return m_colors[2]; }
    void setRemovalColor(const QColor &color) { setColor(2, color); }

signals:
    void edgesChanged();
    void zoomChanged();
    void colorsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void setColor(int paint, const QColor &color);
    void edgesMoved();
    QSGNode *updatePainterNode(QSGNode *node);
    QSGNode *updateGeometryNode(QSGNode *node);
    /// A device pixel in the item's units.
    double devicePixel() const;
    /// Whether the soft edges made last are too far from a device pixel now.
    bool featherDrifted() const;

    QPointer<GraphViewportNodes> m_edges;
    double m_zoom = 1;
    QColor m_colors[3];
    /// Whether the node still shows the edges and colours it was made with.
    bool m_nodeCurrent = false;
    /// The device pixel the triangles' soft edges were made for.
    double m_builtFeather = 0;
};

} // namespace movara
