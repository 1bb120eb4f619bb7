#pragma once

#include "components/pages/goal-journey-graph-page/edge-stroke.h"
#include "components/pages/goal-journey-graph-page/layered-graph.h"
#include "components/pages/goal-journey-graph-page/sugiyama-layout.h"

#include <QAbstractListModel>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace movara {

/// Makes the look a node's view binds to. A graph makes the views of only the nodes near the part in view,
/// so the looks of the others are never written out.
using SceneNodeLook = std::function<QVariantMap()>;

/// The look of a node from a look record that writes itself out with `toVariant()`.
template <typename Look> SceneNodeLook sceneNodeLook(Look look)
{
    return [look = std::move(look)] { return look.toVariant(); };
}

/// A node as the scene draws it: which view, its look and the size it is drawn at.
struct SceneNode {
    QString kind;
    SceneNodeLook look;
    LayoutSize size;
};

/// An edge as the scene draws it: its paint, its line flattened and cut into stroke pieces, its arrowhead
/// and the box they lie in. The stroke is made the first time the edge comes near the view.
struct SceneEdge {
    int paint = 0;
    bool stroked = false;
    EdgeStroke stroke;
    std::array<QPointF, 3> arrow;
    QRectF bounds;
};

/// The drawing of a laid-out graph: one row per node with its box, and the edges made ready to draw once
/// per layout, so that showing or panning them does no geometry of its own. An edge's stroke, the costly
/// part, waits until the edge is first near the view: a large graph opens without flattening the curves
/// of edges nobody has looked at yet.
class GraphSceneModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the graph pages")
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY sceneChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY sceneChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY sceneChanged)
    /// The red of removal edges.
    Q_PROPERTY(QColor removalColor READ removalColor CONSTANT)
public:
    enum Role { NodeIdRole = Qt::UserRole + 1, KindRole, LookRole, XRole, YRole, WidthRole, HeightRole };

    static constexpr double kMinimumZoom = 0.001;
    static constexpr double kMaximumZoom = 1.0;
    /// Half the width edges are drawn at.
    static constexpr double kEdgeHalfWidth = 2.5;
    /// How far a flattened bend may be from its curve. The view never shows the scene larger than it is,
    /// so a tenth of its unit stays within a tenth of a pixel at every zoom.
    static constexpr double kFlatness = 0.1;

    explicit GraphSceneModel(QObject *parent = nullptr);

    /// Lays the graph out with the nodes' sizes (one per node of the graph, in its order) and shows it.
    /// `curved` rounds the bends of edges that pass layers.
    void show(const LayeredGraph &graph, std::vector<SceneNode> nodes, const SugiyamaConfiguration &configuration,
              bool curved);

    double contentWidth() const { return m_layout.width; }
    double contentHeight() const { return m_layout.height; }
    const SugiyamaLayoutResult &layout() const { return m_layout; }
    const std::vector<std::string> &nodeIds() const { return m_ids; }
    const std::vector<SceneEdge> &edges() const { return m_edges; }
    /// Makes the strokes of the edges at these indexes that have none yet.
    void strokeEdges(const std::vector<int> &indexes);
    QColor removalColor() const { return QColor(0xE5, 0x73, 0x73); }
    /// The zoom kept between the least and the greatest scale.
    Q_INVOKABLE double clampedZoom(double zoom) const;
    /// The zoom after a turn of the wheel by `angleDelta` eighths of a degree: each notch of 15 degrees
    /// zooms by a tenth.
    Q_INVOKABLE double wheelZoom(double zoom, double angleDelta) const;
    /// The row of the node with the id, or -1.
    Q_INVOKABLE int rowOf(const QString &nodeId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    static QHash<int, QByteArray> sceneRoleNames();

signals:
    void sceneChanged();

private:
    std::vector<std::string> m_ids;
    std::vector<SceneNode> m_nodes;
    SugiyamaLayoutResult m_layout;
    std::vector<SceneEdge> m_edges;
    bool m_curved = false;
};

} // namespace movara
