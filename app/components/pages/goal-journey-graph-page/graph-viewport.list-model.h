#pragma once

#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickWindow;

namespace movara {

/// The nodes and edges of a scene near the part of it in view: the rows a view makes, so that a graph of
/// hundreds of nodes opens with only the few in sight built and a pan builds the ones it brings in, and the
/// edges it draws, so that the renderer does not stroke hundreds of paths it then clips away. Each row is a
/// scene row with the scene's roles and its row in the scene ("sceneRow").
class GraphViewportNodes : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::GraphSceneModel *scene READ scene WRITE setScene NOTIFY sceneChanged)
    /// The part of the scene in view, in the scene's coordinates.
    Q_PROPERTY(QRectF viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    /// The window the view is shown in. Its next frame shows only the nodes in view: those near it, made
    /// ahead of a pan, follow once that frame is out, so that a large graph opens as soon as what is in
    /// sight is made. Without a window every node near the view is made at once.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_MOC_INCLUDE(<QQuickWindow>)
public:
    enum Role { SceneRowRole = GraphSceneModel::HeightRole + 1 };

    /// How far beyond the viewport, as a share of its size on each side, nodes are made before they come
    /// into view.
    static constexpr double kLookAhead = 0.5;

    explicit GraphViewportNodes(QObject *parent = nullptr);

    GraphSceneModel *scene() const { return m_scene; }
    void setScene(GraphSceneModel *scene);
    QRectF viewport() const { return m_viewport; }
    void setViewport(const QRectF &viewport);
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    /// The scene rows of the nodes made now, in the scene's order.
    const std::vector<int> &sceneRows() const { return m_rows; }
    /// The positions in the scene's edges() of the edges drawn now.
    const std::vector<int> &edgeIndexes() const { return m_edgeIndexes; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sceneChanged();
    void viewportChanged();
    void windowChanged();
    /// The edges near the viewport are others, or the scene's edges were made again.
    void edgesChanged();

private:
    void clear();
    /// Moves the rows to the nodes near the viewport by single inserts and removals, so that the nodes
    /// that stay keep their views.
    /// `edgesRemade` when the scene made its edges again, which the view then gathers anew.
    void refresh(bool edgesRemade = false);
    QRectF nearViewport() const;
    std::vector<int> rowsNearViewport() const;
    void refreshEdges(bool edgesRemade);

    QPointer<GraphSceneModel> m_scene;
    QRectF m_viewport;
    QPointer<QQuickWindow> m_window;
    /// Whether the nodes near the viewport are made, beside those in it.
    bool m_lookingAhead = true;
    std::vector<int> m_rows;
    std::vector<int> m_edgeIndexes;
};

} // namespace movara
