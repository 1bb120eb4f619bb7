#pragma once

#include "components/pages/goal-journey-graph-page/layered-graph.h"
#include "components/shared/exercises/exercise-evolutions.component.h"
#include "models/evolution-category.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

/// The node ids of an evolution tree: the start, an evolution by its id, and an exercise of another category.
namespace evolutiontree {
inline constexpr const char *kStartId = "START";
inline constexpr const char *kEvolutionPrefix = "evo#";
inline constexpr const char *kUnknownCategory = "Unknown";
std::string evolutionNodeId(const std::string &evolutionId);
std::string categoryNodeId(const std::string &categoryName, const std::string &exerciseId);
} // namespace evolutiontree

/// One evolution category of a program as a graph: where it starts, which exercise leads through which
/// evolution to which next one, what each evolution removes, and which conditions come from exercises of
/// other categories. Evolutions are executed through the opener's callback, after which the graph is built
/// again from the program as it then is.
class EvolutionTreeGraphState : public QObject {
    Q_OBJECT
public:
    /// The cached program with an id, or none; the relational back end caches none.
    using CachedSchedule = std::function<SchedulePtr(const std::string &scheduleId)>;

    /// Without a callback the tree is read-only.
    EvolutionTreeGraphState(EvolutionCategory evolutionCategory, ApplyEvolution onExecuteEvolution, SchedulePtr schedule,
                            CachedSchedule cachedSchedule = {}, QObject *parent = nullptr);

    const SchedulePtr &schedule() const { return m_schedule; }
    const EvolutionCategory &evolutionCategory() const { return m_evolutionCategory; }
    bool hasEvolutionCallback() const { return static_cast<bool>(m_onExecuteEvolution); }
    const ApplyEvolution &onExecuteEvolution() const { return m_onExecuteEvolution; }
    const CachedSchedule &cachedSchedule() const { return m_cachedSchedule; }
    const LayeredGraph &graph() const { return m_graph; }
    /// The category's initial exercises, then every exercise that an evolution of the program adds
    /// (of any category, duplicates kept).
    const std::vector<ExercisePreset> &presets() const { return m_presets; }
    const std::set<std::string> &removedExerciseIds() const { return m_removedExerciseIds; }
    /// The first preset with the id, or none.
    const ExercisePreset *preset(const std::string &id) const;
    /// The program's evolution with the id, or none.
    const ExerciseEvolutionNew *evolution(const std::string &id) const;
    /// The program's category with the name, or none.
    const EvolutionCategory *categoryNamed(const std::string &name) const;

    /// Builds presets, removed exercises and graph anew from the program and category; does not notify.
    void initGraph();
    /// Executes (or reverses) the evolution through the callback; when the program changed, takes the
    /// cached program and the category of the same name when there are such, builds the graph again and
    /// notifies. Answers what the callback answered; false without a callback.
    QFuture<bool> executeEvolutionAndInitGraph(const std::string &evolutionId, bool reverse);

signals:
    void changed();

private:
    bool inCategory(const std::optional<std::string> &ability) const;
    std::string categoryNameOf(const std::optional<std::string> &ability) const;
    void addEvolutionEdges(const ExerciseEvolutionNew &evolution, const std::set<std::string> &applied);
    void takeExecutedProgram();

    EvolutionCategory m_evolutionCategory;
    ApplyEvolution m_onExecuteEvolution;
    SchedulePtr m_schedule;
    CachedSchedule m_cachedSchedule;
    LayeredGraph m_graph;
    std::vector<ExercisePreset> m_presets;
    std::unordered_map<std::string, size_t> m_presetRows;
    std::set<std::string> m_removedExerciseIds;
};

} // namespace movara
