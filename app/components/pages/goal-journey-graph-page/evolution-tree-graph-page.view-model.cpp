#include "components/pages/goal-journey-graph-page/evolution-tree-graph-page.view-model.h"

#include "components/pages/goal-journey-graph-page/evolution-tree-graph-nodes.h"
#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

QString badgeText(const std::string &id)
{
    return QString::fromStdString(services::text("program.evolutionTreeGraph.notFoundExercise", {{"exerciseId", id}}));
}

SceneNode badge(const QString &kind, const QString &text)
{
    return {kind, [text] { return QVariantMap{{"text", text}}; }, {graphnode::kBadgeSide, graphnode::kBadgeSide}};
}

/// The category name and exercise id of a "*name#id" node.
std::pair<std::string, std::string> categoryNodeParts(const std::string &nodeId)
{
    const std::string rest = nodeId.substr(1);
    const size_t hash = rest.find('#');
    if (hash == std::string::npos)
        return {rest, {}};
    return {rest.substr(0, hash), rest.substr(hash + 1)};
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

ApplyEvolution nestedEvolutionCallback(ApplyEvolution outer, std::function<void()> closePage)
{
    return [outer, closePage](const std::string &evolutionId, bool reverse) -> QFuture<bool> {
        if (!outer)
            return QtFuture::makeReadyFuture(false);
        auto answer = std::make_shared<QPromise<bool>>();
        answer->start();
        whenDone(
            continuationAnchor(), failedOnThrow([&] { return outer(evolutionId, reverse); }),
            [answer, closePage](bool executed) {
                if (executed && closePage)
                    closePage();
                answer->addResult(executed);
                answer->finish();
            },
            [answer](const std::exception &) {
                answer->addResult(false);
                answer->finish();
            });
        return answer->future();
    };
}

SceneNode evolutionTreeSceneNode(const EvolutionTreeGraphState &state, const std::string &nodeId)
{
    static const SequentialSchedule noSchedule;
    const Schedule &schedule = state.schedule() ? static_cast<const Schedule &>(*state.schedule()) : noSchedule;
    if (nodeId == evolutiontree::kStartId)
        return badge(QStringLiteral("start"), QString::fromStdString(services::text("program.evolutionTreeGraph.start")));
    if (startsWith(nodeId, evolutiontree::kEvolutionPrefix)) {
        const std::string evolutionId = nodeId.substr(std::string(evolutiontree::kEvolutionPrefix).size());
        const ExerciseEvolutionNew *evolution = state.evolution(evolutionId);
        if (!evolution)
            return badge(QStringLiteral("notFoundBox"), badgeText(evolutionId));
        EvolutionGraphNodeLook look = evolutionGraphNodeLook(schedule, *evolution, state.hasEvolutionCallback());
        const double height = look.height();
        return {QStringLiteral("evolution"), sceneNodeLook(std::move(look)), {graphnode::kEvolutionWidth, height}};
    }
    if (startsWith(nodeId, "*")) {
        const auto [name, exerciseId] = categoryNodeParts(nodeId);
        return {QStringLiteral("category"), sceneNodeLook(categoryNodeItemLook(schedule, name, state.preset(exerciseId))),
                {graphnode::kExerciseWidth, graphnode::kCategoryHeight}};
    }
    const ExercisePreset *preset = state.preset(nodeId);
    if (!preset)
        return badge(QStringLiteral("notFoundBadge"), badgeText(nodeId));
    const bool current = schedule.currentExercises &&
                         std::any_of(schedule.currentExercises->begin(), schedule.currentExercises->end(),
                                     [&](const auto &entry) { return entry.first == nodeId; });
    const bool removed = state.removedExerciseIds().count(nodeId) > 0;
    EvolutionNodeItemLook look = evolutionNodeItemLook(schedule, *preset, current, removed);
    const double height = look.height();
    return {QStringLiteral("exercise"), sceneNodeLook(std::move(look)), {graphnode::kExerciseWidth, height}};
}

EvolutionTreeGraphPageViewModel::EvolutionTreeGraphPageViewModel(std::unique_ptr<EvolutionTreeGraphState> state,
                                                                 EvolutionTreeGraphPageServices services, QObject *parent)
    : QObject(parent), m_state(state.release()), m_services(std::move(services)), m_scene(new GraphSceneModel(this))
{
    // The holder lives as long as the page that shows it.
    m_state->setParent(this);
    connect(m_state, &EvolutionTreeGraphState::changed, this, &EvolutionTreeGraphPageViewModel::rebuild);
    m_state->initGraph();
    rebuild();
}

QString EvolutionTreeGraphPageViewModel::title() const
{
    return QString::fromStdString(services::text("program.exerciseJourney"));
}

QString EvolutionTreeGraphPageViewModel::emptyText() const
{
    return QString::fromStdString(services::text("program.evolutionTreeGraph.noExerciseFound"));
}

void EvolutionTreeGraphPageViewModel::rebuild()
{
    const LayeredGraph &graph = m_state->graph();
    std::vector<SceneNode> nodes;
    nodes.reserve(graph.nodes().size());
    for (const std::string &id : graph.nodes())
        nodes.push_back(evolutionTreeSceneNode(*m_state, id));
    m_scene->show(graph, std::move(nodes), SugiyamaConfiguration{}, true);
    emit sceneChanged();
}

std::string EvolutionTreeGraphPageViewModel::nodeIdAt(int row) const
{
    const auto &ids = m_scene->nodeIds();
    return row >= 0 && row < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(row)] : std::string();
}

void EvolutionTreeGraphPageViewModel::tapNode(int row)
{
    const std::string id = nodeIdAt(row);
    if (startsWith(id, evolutiontree::kEvolutionPrefix)) {
        const ExerciseEvolutionNew *evolution = m_state->evolution(id.substr(std::string(evolutiontree::kEvolutionPrefix).size()));
        if (!evolution || !m_state->hasEvolutionCallback() || !evolution->id || !m_services.openEvolutionPreview)
            return;
        const bool reverse = m_state->schedule() && evoStatusOf(*m_state->schedule(), *evolution) == EvoStatus::applied;
        const QPointer<EvolutionTreeGraphState> state(m_state);
        const std::string evolutionId = *evolution->id;
        m_services.openEvolutionPreview(*evolution, m_state->schedule(), reverse,
                                        [state, evolutionId, reverse](const std::string &, bool) -> QFuture<bool> {
                                            return state ? state->executeEvolutionAndInitGraph(evolutionId, reverse)
                                                         : QtFuture::makeReadyFuture(false);
                                        });
        return;
    }
    if (startsWith(id, "*")) {
        const EvolutionCategory *category = m_state->categoryNamed(categoryNodeParts(id).first);
        if (!category || !m_services.openEvolutionTree)
            return;
        m_services.openEvolutionTree(*category, m_state->schedule(), m_state->onExecuteEvolution());
    }
}

void EvolutionTreeGraphPageViewModel::tapHeader(int row)
{
    const ExercisePreset *preset = m_state->preset(nodeIdAt(row));
    if (preset && preset->progressions && !preset->progressions->empty() && m_services.openTutorPagePreset)
        m_services.openTutorPagePreset(*preset);
}

void EvolutionTreeGraphPageViewModel::back()
{
    emit closed();
}

} // namespace movara
