#pragma once

#include "components/pages/goal-journey-graph-page/goal-journey-graph.h"
#include "components/pages/goal-journey-graph-page/graph-scene.list-model.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

struct GoalJourneyGraphPageServices {
    /// The exercise page of a journey item.
    std::function<void(const GoalJourneyItem &item)> openTutorPageItem;
};

/// The goal journey page: the journey split at its branching progressions and laid out once when the page
/// opens, with the node of the current item to bring into view. The journey is only read.
class GoalJourneyGraphPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened with its journey by the goal journey's opener")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(movara::GraphSceneModel *scene READ scene CONSTANT)
    /// The row of the node to focus, or -1.
    Q_PROPERTY(int focusRow READ focusRow CONSTANT)
public:
    GoalJourneyGraphPageViewModel(GoalJourney journey, GoalJourneyGraphPageServices services, QObject *parent = nullptr);

    QString title() const;
    GraphSceneModel *scene() const { return m_scene; }
    int focusRow() const { return m_focusRow; }
    const GoalJourneyGraph &built() const { return m_built; }

    /// Where the view's top-left corner goes so that the focused node stands in the middle across and its
    /// bottom in the middle down, in a view of that size; (0, 0) without a focused node.
    Q_INVOKABLE QPointF focusOffset(double viewWidth, double viewHeight) const;
    /// A node card opens its item's exercise page.
    Q_INVOKABLE void tapNode(int row);
    /// A progression row of an item's node opens that progression's page; -1 is the node's header.
    Q_INVOKABLE void tapRow(int row, int progression);
    Q_INVOKABLE void back();

signals:
    void closed();

private:
    GoalJourney m_journey;
    GoalJourneyGraphPageServices m_services;
    GoalJourneyGraph m_built;
    GraphSceneModel *m_scene;
    int m_focusRow = -1;
};

} // namespace movara
