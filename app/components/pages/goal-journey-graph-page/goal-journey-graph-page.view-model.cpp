#include "components/pages/goal-journey-graph-page/goal-journey-graph-page.view-model.h"

#include "components/pages/goal-journey-graph-page/goal-journey-graph-nodes.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

QString kindName(GoalJourneyNodeLook::Kind kind)
{
    switch (kind) {
    case GoalJourneyNodeLook::Kind::start:
        return QStringLiteral("start");
    case GoalJourneyNodeLook::Kind::item:
        return QStringLiteral("item");
    case GoalJourneyNodeLook::Kind::progressions:
        return QStringLiteral("progressions");
    case GoalJourneyNodeLook::Kind::alternatives:
        return QStringLiteral("alternatives");
    case GoalJourneyNodeLook::Kind::notImplemented:
        return QStringLiteral("notImplemented");
    case GoalJourneyNodeLook::Kind::missing:
        break;
    }
    return QStringLiteral("missing");
}

} // namespace

GoalJourneyGraphPageViewModel::GoalJourneyGraphPageViewModel(GoalJourney journey, GoalJourneyGraphPageServices services,
                                                             QObject *parent)
    : QObject(parent), m_journey(std::move(journey)), m_services(std::move(services)),
      m_built(buildGoalJourneyGraph(m_journey)), m_scene(new GraphSceneModel(this))
{
    const auto current = m_journey.currentItems();
    std::vector<SceneNode> nodes;
    for (const std::string &id : m_built.graph.nodes()) {
        GoalJourneyNodeLook look = goalJourneyNodeLook(id, m_built.items, current);
        const QString kind = kindName(look.kind);
        const LayoutSize size{look.width(), look.height()};
        nodes.push_back({kind, sceneNodeLook(std::move(look)), size});
    }
    m_scene->show(m_built.graph, std::move(nodes), SugiyamaConfiguration{}, false);
    m_focusRow = goalJourneyFocusNode(m_journey, m_built.graph);
}

QString GoalJourneyGraphPageViewModel::title() const
{
    return QString::fromStdString(m_journey.name ? *m_journey.name : services::text("program.journey"));
}

QPointF GoalJourneyGraphPageViewModel::focusOffset(double viewWidth, double viewHeight) const
{
    if (m_focusRow < 0)
        return {};
    const NodePlacement &box = m_scene->layout().nodes[static_cast<size_t>(m_focusRow)];
    return {box.x - viewWidth / 2 + box.width / 2, box.y - viewHeight / 2 + box.height};
}

void GoalJourneyGraphPageViewModel::tapNode(int row)
{
    const auto &ids = m_scene->nodeIds();
    if (row < 0 || row >= static_cast<int>(ids.size()) || !m_services.openTutorPageItem)
        return;
    const GoalJourneyNodeLook look = goalJourneyNodeLook(ids[static_cast<size_t>(row)], m_built.items, m_journey.currentItems());
    if (look.tapItem)
        m_services.openTutorPageItem(*look.tapItem);
}

void GoalJourneyGraphPageViewModel::tapRow(int row, int progression)
{
    const auto &ids = m_scene->nodeIds();
    if (row < 0 || row >= static_cast<int>(ids.size()) || !m_services.openTutorPageItem)
        return;
    if (progression < 0) {
        tapNode(row);
        return;
    }
    const GoalJourneyItem item = goalJourneyTapTarget(m_built.items, ids[static_cast<size_t>(row)], progression);
    if (item.id)
        m_services.openTutorPageItem(item);
}

void GoalJourneyGraphPageViewModel::back()
{
    emit closed();
}

} // namespace movara
