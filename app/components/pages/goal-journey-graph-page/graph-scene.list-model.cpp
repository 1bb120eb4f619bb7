#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

constexpr double kArrowLength = 16;
constexpr double kArrowHalfWidth = 8;
constexpr double kCurveLength = 20;

} // namespace

GraphSceneModel::GraphSceneModel(QObject *parent) : QAbstractListModel(parent) {}

void GraphSceneModel::show(const LayeredGraph &graph, std::vector<SceneNode> nodes, const SugiyamaConfiguration &configuration,
                           bool curved)
{
    if (!m_ids.empty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_ids.size()) - 1);
        m_ids.clear();
        m_nodes.clear();
        endRemoveRows();
    }
    std::vector<LayoutSize> sizes;
    sizes.reserve(nodes.size());
    for (const SceneNode &node : nodes)
        sizes.push_back(node.size);
    const auto edges = graph.indexedEdges();
    m_layout = layoutSugiyama(sizes, edges, configuration);

    m_edges.clear();
    m_curved = curved;
    for (size_t e = 0; e < edges.size(); ++e) {
        const auto &route = m_layout.routes[e];
        SceneEdge edge;
        edge.paint = static_cast<int>(graph.edges()[e].paint);
        edge.arrow = edgeArrowhead(route, kArrowLength, kArrowHalfWidth);
        for (const LayoutPoint &p : route)
            edge.bounds = edge.bounds.united(QRectF(p.x - kArrowHalfWidth, p.y - kArrowHalfWidth, 2 * kArrowHalfWidth, 2 * kArrowHalfWidth));
        m_edges.push_back(std::move(edge));
    }
    if (!nodes.empty()) {
        beginInsertRows({}, 0, static_cast<int>(nodes.size()) - 1);
        m_ids = graph.nodes();
        m_nodes = std::move(nodes);
        endInsertRows();
    }
    emit sceneChanged();
}

void GraphSceneModel::strokeEdges(const std::vector<int> &indexes)
{
    for (const int e : indexes) {
        SceneEdge &edge = m_edges[static_cast<size_t>(e)];
        if (edge.stroked)
            continue;
        const auto &route = m_layout.routes[static_cast<size_t>(e)];
        edge.stroke = strokedEdgeLine(flattenedEdgeLine(route, m_curved ? kCurveLength : 0, kArrowLength / 2, kFlatness),
                                      kEdgeHalfWidth);
        edge.stroked = true;
    }
}

double GraphSceneModel::clampedZoom(double zoom) const
{
    return std::clamp(zoom, kMinimumZoom, kMaximumZoom);
}

double GraphSceneModel::wheelZoom(double zoom, double angleDelta) const
{
    return clampedZoom(zoom * std::pow(1.1, angleDelta / 120.0));
}

int GraphSceneModel::rowOf(const QString &nodeId) const
{
    const std::string id = nodeId.toStdString();
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

int GraphSceneModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_ids.size());
}

QVariant GraphSceneModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<size_t>(index.row());
    const NodePlacement &box = m_layout.nodes[row];
    switch (role) {
    case NodeIdRole:
        return QString::fromStdString(m_ids[row]);
    case KindRole:
        return m_nodes[row].kind;
    case LookRole:
        return m_nodes[row].look ? m_nodes[row].look() : QVariantMap();
    case XRole:
        return box.x;
    case YRole:
        return box.y;
    case WidthRole:
        return box.width;
    case HeightRole:
        return box.height;
    default:
        return {};
    }
}

QHash<int, QByteArray> GraphSceneModel::roleNames() const
{
    return sceneRoleNames();
}

QHash<int, QByteArray> GraphSceneModel::sceneRoleNames()
{
    return {{NodeIdRole, "nodeId"}, {KindRole, "kind"}, {LookRole, "look"}, {XRole, "nodeX"},
            {YRole, "nodeY"},       {WidthRole, "nodeWidth"}, {HeightRole, "nodeHeight"}};
}

} // namespace movara
