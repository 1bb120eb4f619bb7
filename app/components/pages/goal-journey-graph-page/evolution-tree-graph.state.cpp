#include "components/pages/goal-journey-graph-page/evolution-tree-graph.state.h"

#include "utils/list-or-empty.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <memory>

namespace movara {

namespace evolutiontree {

std::string evolutionNodeId(const std::string &evolutionId)
{
    return kEvolutionPrefix + evolutionId;
}

std::string categoryNodeId(const std::string &categoryName, const std::string &exerciseId)
{
    return "*" + categoryName + "#" + exerciseId;
}

} // namespace evolutiontree

namespace {

bool holds(const std::optional<std::vector<std::string>> &list, const std::string &value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

/// The exercise a condition is about: its exercise id, else its preset id.
std::optional<std::string> conditionExerciseId(const ExerciseEvolutionWhenNew &condition)
{
    return condition.exerciseId ? condition.exerciseId : condition.presetId;
}

/// Adds the value when the list does not hold it yet, keeping first-seen order.
void addOnce(std::vector<std::string> &list, const std::string &value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

EvolutionTreeGraphState::EvolutionTreeGraphState(EvolutionCategory evolutionCategory, ApplyEvolution onExecuteEvolution,
                                                 SchedulePtr schedule, CachedSchedule cachedSchedule, QObject *parent)
    : QObject(parent), m_evolutionCategory(std::move(evolutionCategory)), m_onExecuteEvolution(std::move(onExecuteEvolution)),
      m_schedule(std::move(schedule)), m_cachedSchedule(std::move(cachedSchedule))
{
}

const ExercisePreset *EvolutionTreeGraphState::preset(const std::string &id) const
{
    const auto found = m_presetRows.find(id);
    return found == m_presetRows.end() ? nullptr : &m_presets[found->second];
}

const ExerciseEvolutionNew *EvolutionTreeGraphState::evolution(const std::string &id) const
{
    if (!m_schedule || !m_schedule->evolutions)
        return nullptr;
    const auto &evolutions = *m_schedule->evolutions;
    const auto found = std::find_if(evolutions.begin(), evolutions.end(), [&](const auto &e) { return e.id == id; });
    return found == evolutions.end() ? nullptr : &*found;
}

const EvolutionCategory *EvolutionTreeGraphState::categoryNamed(const std::string &name) const
{
    if (!m_schedule || !m_schedule->evolutionCategories)
        return nullptr;
    const auto &categories = *m_schedule->evolutionCategories;
    const auto found = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.name == name; });
    return found == categories.end() ? nullptr : &*found;
}

bool EvolutionTreeGraphState::inCategory(const std::optional<std::string> &ability) const
{
    return ability && holds(m_evolutionCategory.abilities, *ability);
}

std::string EvolutionTreeGraphState::categoryNameOf(const std::optional<std::string> &ability) const
{
    if (ability && m_schedule && m_schedule->evolutionCategories) {
        for (const EvolutionCategory &category : *m_schedule->evolutionCategories) {
            if (holds(category.abilities, *ability))
                return category.name.value_or("");
        }
    }
    return evolutiontree::kUnknownCategory;
}

void EvolutionTreeGraphState::initGraph()
{
    m_graph = LayeredGraph();
    m_removedExerciseIds.clear();
    m_presets = listOrEmpty(m_evolutionCategory.initialExercises);
    const size_t initialCount = m_presets.size();
    if (m_schedule && m_schedule->evolutions) {
        for (const ExerciseEvolutionNew &evolution : *m_schedule->evolutions)
            for (const ExerciseEvolutionActionNew &action : listOrEmpty(evolution.actions))
                if (action.add)
                    m_presets.push_back(*action.add);
    }
    // Every node looks its exercise up by id; the first preset with an id is the one it shows.
    m_presetRows.clear();
    for (size_t i = 0; i < m_presets.size(); ++i)
        m_presetRows.emplace(m_presets[i].id, i);
    for (size_t i = 0; i < initialCount; ++i) {
        if (inCategory(m_presets[i].mainAbility))
            m_graph.addEdge(evolutiontree::kStartId, m_presets[i].id);
    }
    if (m_schedule && m_schedule->evolutions) {
        const auto &appliedList = listOrEmpty(m_schedule->appliedExerciseEvolutionIds);
        const std::set<std::string> applied(appliedList.begin(), appliedList.end());
        for (const ExerciseEvolutionNew &evolution : *m_schedule->evolutions)
            addEvolutionEdges(evolution, applied);
    }
    for (const ManualEvolutionRelation &relation : listOrEmpty(m_evolutionCategory.manualRelations)) {
        if (relation.from && relation.to)
            m_graph.addEdge(*relation.from, *relation.to);
    }
}

void EvolutionTreeGraphState::addEvolutionEdges(const ExerciseEvolutionNew &evolution, const std::set<std::string> &applied)
{
    if (!evolution.id)
        return;
    const auto &actions = listOrEmpty(evolution.actions);
    const auto &conditions = listOrEmpty(evolution.when);
    std::vector<const ExercisePreset *> added;
    for (const auto &action : actions) {
        if (action.add && inCategory(action.add->mainAbility))
            added.push_back(&*action.add);
    }
    const bool ownConditions = std::any_of(conditions.begin(), conditions.end(), [this](const auto &c) { return inCategory(c.mainAbility); });
    if (added.empty() && !ownConditions)
        return;

    const std::string node = evolutiontree::evolutionNodeId(*evolution.id);
    std::vector<std::string> removedIds, conditionIds;
    for (const auto &action : actions)
        if (action.removeId)
            addOnce(removedIds, *action.removeId);
    for (const auto &condition : conditions)
        if (const auto id = conditionExerciseId(condition))
            addOnce(conditionIds, *id);
    if (applied.count(*evolution.id))
        m_removedExerciseIds.insert(removedIds.begin(), removedIds.end());

    for (const auto &condition : conditions) {
        const auto exerciseId = conditionExerciseId(condition);
        if (!exerciseId)
            continue;
        const bool removes = std::find(removedIds.begin(), removedIds.end(), *exerciseId) != removedIds.end();
        const EdgePaint paint = removes ? EdgePaint::removal : EdgePaint::standard;
        if (inCategory(condition.mainAbility)) {
            if (preset(*exerciseId))
                m_graph.addEdge(*exerciseId, node, paint);
        } else {
            m_graph.addEdge(evolutiontree::categoryNodeId(categoryNameOf(condition.mainAbility), *exerciseId), node, paint);
        }
    }
    for (const ExercisePreset *preset : added)
        m_graph.addEdge(node, preset->id, EdgePaint::addition);
    for (const std::string &removedId : removedIds) {
        const bool isCondition = std::find(conditionIds.begin(), conditionIds.end(), removedId) != conditionIds.end();
        if (!isCondition && preset(removedId))
            m_graph.addEdge(node, removedId, EdgePaint::removal);
    }
}

void EvolutionTreeGraphState::takeExecutedProgram()
{
    if (m_schedule && m_schedule->id && m_cachedSchedule) {
        if (SchedulePtr cached = m_cachedSchedule(*m_schedule->id))
            m_schedule = std::move(cached);
    }
    if (m_evolutionCategory.name) {
        if (const EvolutionCategory *category = categoryNamed(*m_evolutionCategory.name))
            m_evolutionCategory = *category;
    }
    initGraph();
    emit changed();
}

QFuture<bool> EvolutionTreeGraphState::executeEvolutionAndInitGraph(const std::string &evolutionId, bool reverse)
{
    if (!m_onExecuteEvolution)
        return QtFuture::makeReadyFuture(false);
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    whenDone(
        this, failedOnThrow([&] { return m_onExecuteEvolution(evolutionId, reverse); }),
        [this, answer](bool executed) {
            if (executed)
                takeExecutedProgram();
            answer->addResult(executed);
            answer->finish();
        },
        [answer](const std::exception &error) {
            // The program is left as it was; the caller's page shows what went wrong with it.
            log().warning(std::string("executing the evolution failed: ") + error.what());
            answer->addResult(false);
            answer->finish();
        });
    return answer->future();
}

} // namespace movara
