#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

constexpr double kArrowLength = 16;
constexpr double kArrowHalfWidth = 8;
constexpr double kCurveLength = 20;

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

QString point(double x, double y)
{
    return number(x) + QLatin1Char(' ') + number(y);
}

struct Direction {
    double x = 0;
    double y = 0;
    double length = 0;
};

Direction direction(const LayoutPoint &from, const LayoutPoint &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? Direction{dx / length, dy / length, length} : Direction{};
}

const char *paintName(EdgePaint paint)
{
    switch (paint) {
    case EdgePaint::addition:
        return "addition";
    case EdgePaint::removal:
        return "removal";
    case EdgePaint::standard:
        break;
    }
    return "standard";
}

} // namespace

QString edgeLinePath(const std::vector<LayoutPoint> &route, double curveLength, double stop)
{
    if (route.size() < 2)
        return {};
    QString path = QStringLiteral("M ") + point(route.front().x, route.front().y);
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const LayoutPoint &bend = route[i];
        const Direction in = direction(route[i - 1], bend);
        const Direction out = direction(bend, route[i + 1]);
        const double reach = std::min({curveLength, in.length / 2, out.length / 2});
        if (reach <= 0) {
            path += QStringLiteral(" L ") + point(bend.x, bend.y);
            continue;
        }
        path += QStringLiteral(" L ") + point(bend.x - in.x * reach, bend.y - in.y * reach);
        path += QStringLiteral(" Q ") + point(bend.x, bend.y) + QLatin1Char(' ') +
                point(bend.x + out.x * reach, bend.y + out.y * reach);
    }
    const LayoutPoint &end = route.back();
    const Direction last = direction(route[route.size() - 2], end);
    const double shorten = std::min(stop, last.length);
    path += QStringLiteral(" L ") + point(end.x - last.x * shorten, end.y - last.y * shorten);
    return path;
}

QString edgeArrowPath(const std::vector<LayoutPoint> &route, double length, double halfWidth)
{
    if (route.size() < 2)
        return {};
    const LayoutPoint &tip = route.back();
    const Direction d = direction(route[route.size() - 2], tip);
    const double baseX = tip.x - d.x * length;
    const double baseY = tip.y - d.y * length;
    return QStringLiteral("M ") + point(tip.x, tip.y) + QStringLiteral(" L ") +
           point(baseX - d.y * halfWidth, baseY + d.x * halfWidth) + QStringLiteral(" L ") +
           point(baseX + d.y * halfWidth, baseY - d.x * halfWidth) + QStringLiteral(" Z");
}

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
    std::vector<int> all;
    for (size_t e = 0; e < edges.size(); ++e) {
        const auto &route = m_layout.routes[e];
        SceneEdge edge;
        edge.paint = static_cast<int>(graph.edges()[e].paint);
        edge.line = edgeLinePath(route, curved ? kCurveLength : 0, kArrowLength / 2);
        edge.arrow = edgeArrowPath(route, kArrowLength, kArrowHalfWidth);
        for (const LayoutPoint &p : route)
            edge.bounds = edge.bounds.united(QRectF(p.x - kArrowHalfWidth, p.y - kArrowHalfWidth, 2 * kArrowHalfWidth, 2 * kArrowHalfWidth));
        m_edges.push_back(std::move(edge));
        all.push_back(static_cast<int>(e));
    }
    m_edgePaths = edgePathsOf(m_edges, all);
    if (!nodes.empty()) {
        beginInsertRows({}, 0, static_cast<int>(nodes.size()) - 1);
        m_ids = graph.nodes();
        m_nodes = std::move(nodes);
        endInsertRows();
    }
    emit sceneChanged();
}

QVariantList GraphSceneModel::edgePathsOf(const std::vector<SceneEdge> &edges, const std::vector<int> &which)
{
    QString lines[3], arrows[3];
    for (const int e : which) {
        const SceneEdge &edge = edges[static_cast<size_t>(e)];
        lines[edge.paint] += edge.line + QLatin1Char(' ');
        arrows[edge.paint] += edge.arrow + QLatin1Char(' ');
    }
    QVariantList paths;
    for (EdgePaint paint : {EdgePaint::standard, EdgePaint::addition, EdgePaint::removal}) {
        const int i = static_cast<int>(paint);
        paths.append(QVariantMap{{"paint", QString::fromLatin1(paintName(paint))},
                                 {"lines", lines[i].trimmed()},
                                 {"arrows", arrows[i].trimmed()}});
    }
    return paths;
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
        return m_nodes[row].look;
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
