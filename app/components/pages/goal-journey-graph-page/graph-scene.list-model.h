#pragma once

#include "components/pages/goal-journey-graph-page/layered-graph.h"
#include "components/pages/goal-journey-graph-page/sugiyama-layout.h"

#include <QAbstractListModel>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace movara {

/// A node as the scene draws it: which view, its look and the size it is drawn at.
struct SceneNode {
    QString kind;
    QVariantMap look;
    LayoutSize size;
};

/// An edge as the scene draws it: its paint, its line and arrowhead as SVG paths, and the box they lie in.
struct SceneEdge {
    int paint = 0;
    QString line;
    QString arrow;
    QRectF bounds;
};

/// The drawing of a laid-out graph: one row per node with its box, and the edges as one path per paint
/// (lines and arrowheads), so that hundreds of edges draw as a handful of shapes.
class GraphSceneModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the graph pages")
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY sceneChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY sceneChanged)
    /// One map per paint: "paint" ("standard", "addition", "removal"), "lines" and "arrows" as SVG paths.
    Q_PROPERTY(QVariantList edgePaths READ edgePaths NOTIFY sceneChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY sceneChanged)
    /// The red of removal edges.
    Q_PROPERTY(QColor removalColor READ removalColor CONSTANT)
public:
    enum Role { NodeIdRole = Qt::UserRole + 1, KindRole, LookRole, XRole, YRole, WidthRole, HeightRole };

    static constexpr double kMinimumZoom = 0.001;
    static constexpr double kMaximumZoom = 1.0;

    explicit GraphSceneModel(QObject *parent = nullptr);

    /// Lays the graph out with the nodes' sizes (one per node of the graph, in its order) and shows it.
    /// `curved` rounds the bends of edges that pass layers.
    void show(const LayeredGraph &graph, std::vector<SceneNode> nodes, const SugiyamaConfiguration &configuration,
              bool curved);

    double contentWidth() const { return m_layout.width; }
    double contentHeight() const { return m_layout.height; }
    QVariantList edgePaths() const { return m_edgePaths; }
    const SugiyamaLayoutResult &layout() const { return m_layout; }
    const std::vector<std::string> &nodeIds() const { return m_ids; }
    const std::vector<SceneEdge> &edges() const { return m_edges; }
    /// One map per paint, as `edgePaths`, of the edges at these positions of edges().
    static QVariantList edgePathsOf(const std::vector<SceneEdge> &edges, const std::vector<int> &which);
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
    QVariantList m_edgePaths;
};

/// The SVG path of an edge's polyline; `curveLength` rounds each bend over that length (0 keeps it sharp).
/// The line stops short of the destination by `stop`, where its arrowhead begins.
QString edgeLinePath(const std::vector<LayoutPoint> &route, double curveLength, double stop);
/// The filled triangle at the destination end of the route.
QString edgeArrowPath(const std::vector<LayoutPoint> &route, double length, double halfWidth);

} // namespace movara
