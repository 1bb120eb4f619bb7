#pragma once

#include "components/pages/goal-journey-graph-page/evolution-tree-graph.state.h"
#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>

namespace movara {

/// Where the evolution tree's nodes lead.
struct EvolutionTreeGraphPageServices {
    /// The evolution's preview, whose execute action is `execute`.
    std::function<void(const ExerciseEvolutionNew &evolution, const SchedulePtr &schedule, bool reverse, ApplyEvolution execute)>
        openEvolutionPreview;
    std::function<void(const ExercisePreset &preset)> openTutorPagePreset;
    /// A further tree page, for a category node, given the callback of the tree that holds the node (none in
    /// a read-only tree); the opener wraps it with nestedEvolutionCallback for the page it opens.
    std::function<void(const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution outer)>
        openEvolutionTree;
};

/// The callback of a nested tree: through the outer tree's callback, closing the nested page once an
/// evolution was executed; false when the outer tree has none.
ApplyEvolution nestedEvolutionCallback(ApplyEvolution outer, std::function<void()> closePage);

/// The view of one node of the tree, chosen by its id.
SceneNode evolutionTreeSceneNode(const EvolutionTreeGraphState &state, const std::string &nodeId);

/// The evolution tree page: lays out and draws the holder's graph, again whenever the holder notifies, and
/// forwards the taps on its nodes.
class EvolutionTreeGraphPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened with its holder by the evolution tree's opener")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY sceneChanged)
    Q_PROPERTY(movara::GraphSceneModel *scene READ scene CONSTANT)
public:
    /// Takes the holder and builds its graph once.
    EvolutionTreeGraphPageViewModel(std::unique_ptr<EvolutionTreeGraphState> state, EvolutionTreeGraphPageServices services,
                                    QObject *parent = nullptr);

    QString title() const;
    QString emptyText() const;
    bool isEmpty() const { return m_state->graph().empty(); }
    GraphSceneModel *scene() const { return m_scene; }
    EvolutionTreeGraphState &state() const { return *m_state; }

    /// An evolution node opens its preview (only with a callback); a category node opens that category's tree.
    Q_INVOKABLE void tapNode(int row);
    /// The header of an exercise with progressions opens the exercise's page.
    Q_INVOKABLE void tapHeader(int row);
    Q_INVOKABLE void back();

signals:
    void sceneChanged();
    void closed();

private:
    void rebuild();
    std::string nodeIdAt(int row) const;

    EvolutionTreeGraphState *m_state;
    EvolutionTreeGraphPageServices m_services;
    GraphSceneModel *m_scene;
};

} // namespace movara
