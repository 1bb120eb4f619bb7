#include "components/pages/goal-journey-graph-page/graph-viewport.list-model.h"

#include <QQuickWindow>

namespace movara {

GraphViewportNodes::GraphViewportNodes(QObject *parent) : QAbstractListModel(parent) {}

void GraphViewportNodes::setScene(GraphSceneModel *scene)
{
    if (m_scene == scene)
        return;
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    clear();
    m_scene = scene;
    if (m_scene) {
        // The scene drops every row before it shows a new layout: the rows here go first, as their scene
        // rows stop being valid.
        connect(m_scene, &QAbstractItemModel::rowsAboutToBeRemoved, this, &GraphViewportNodes::clear);
        connect(m_scene, &QAbstractItemModel::modelAboutToBeReset, this, &GraphViewportNodes::clear);
        connect(m_scene, &GraphSceneModel::sceneChanged, this, [this] { refresh(true); });
        connect(m_scene, &QObject::destroyed, this, &GraphViewportNodes::clear);
    }
    refresh();
    emit sceneChanged();
}

void GraphViewportNodes::setViewport(const QRectF &viewport)
{
    if (m_viewport == viewport)
        return;
    m_viewport = viewport;
    refresh();
    emit viewportChanged();
}

void GraphViewportNodes::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    m_lookingAhead = !m_window;
    if (m_window) {
        // The frame is swapped on the render thread; the nodes ahead are made on this one.
        connect(m_window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_lookingAhead)
                return;
            disconnect(m_window, &QQuickWindow::frameSwapped, this, nullptr);
            m_lookingAhead = true;
            refresh();
        }, Qt::QueuedConnection);
    }
    refresh();
    emit windowChanged();
}

void GraphViewportNodes::clear()
{
    if (!m_edgeIndexes.empty()) {
        m_edgeIndexes.clear();
        emit edgesChanged();
    }
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QRectF GraphViewportNodes::nearViewport() const
{
    const double ahead = m_lookingAhead ? kLookAhead : 0;
    return m_viewport.adjusted(-ahead * m_viewport.width(), -ahead * m_viewport.height(), ahead * m_viewport.width(),
                               ahead * m_viewport.height());
}

void GraphViewportNodes::refreshEdges(bool edgesRemade)
{
    std::vector<int> next;
    if (m_scene && !m_viewport.isEmpty()) {
        const QRectF near = nearViewport();
        const auto &edges = m_scene->edges();
        for (size_t e = 0; e < edges.size(); ++e)
            if (near.intersects(edges[e].bounds))
                next.push_back(static_cast<int>(e));
    }
    // The view gathers the edges it draws again whenever they change: a pan that keeps the same edges near
    // the view does not make it do so.
    if (next == m_edgeIndexes && !edgesRemade)
        return;
    if (m_scene)
        m_scene->strokeEdges(next);
    m_edgeIndexes = std::move(next);
    emit edgesChanged();
}

std::vector<int> GraphViewportNodes::rowsNearViewport() const
{
    std::vector<int> rows;
    if (!m_scene || m_viewport.isEmpty())
        return rows;
    const QRectF near = nearViewport();
    const auto &boxes = m_scene->layout().nodes;
    for (size_t i = 0; i < boxes.size() && i < static_cast<size_t>(m_scene->rowCount()); ++i) {
        const NodePlacement &box = boxes[i];
        if (near.intersects(QRectF(box.x, box.y, box.width, box.height)))
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

void GraphViewportNodes::refresh(bool edgesRemade)
{
    refreshEdges(edgesRemade);
    const std::vector<int> next = rowsNearViewport();
    // Both lists are sorted: walk them together, removing what is gone and inserting what is new in place.
    size_t at = 0, n = 0;
    while (at < m_rows.size() || n < next.size()) {
        if (n == next.size() || (at < m_rows.size() && m_rows[at] < next[n])) {
            beginRemoveRows({}, static_cast<int>(at), static_cast<int>(at));
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
            endRemoveRows();
        } else if (at == m_rows.size() || next[n] < m_rows[at]) {
            beginInsertRows({}, static_cast<int>(at), static_cast<int>(at));
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), next[n]);
            endInsertRows();
            ++at;
            ++n;
        } else {
            ++at;
            ++n;
        }
    }
}

int GraphViewportNodes::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant GraphViewportNodes::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !m_scene)
        return {};
    const int sceneRow = m_rows[static_cast<size_t>(index.row())];
    if (role == SceneRowRole)
        return sceneRow;
    return m_scene->data(m_scene->index(sceneRow), role);
}

QHash<int, QByteArray> GraphViewportNodes::roleNames() const
{
    QHash<int, QByteArray> names = GraphSceneModel::sceneRoleNames();
    names.insert(SceneRowRole, "sceneRow");
    return names;
}

} // namespace movara
