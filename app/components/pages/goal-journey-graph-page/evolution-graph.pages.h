#pragma once

#include "components/pages/goal-journey-graph-page/evolution-tree-graph-page.view-model.h"
#include "components/pages/goal-journey-graph-page/goal-journey-graph-page.view-model.h"
#include "components/shared/exercises/exercise-evolutions.component.h"

#include <QPointer>

#include <functional>

namespace movara {

class DialogStack;

/// The evolution and journey pages over one window's dialog stack: the evolution tree of a category (and
/// the trees of the categories its nodes name), the goal journey graph, and the evolution previews.
class EvolutionGraphPages : public IExerciseEvolutionPages {
public:
    struct Services {
        QPointer<DialogStack> stack;
        std::function<void(const ExercisePreset &preset)> openTutorPagePreset;
        std::function<void(const GoalJourneyItem &item)> openTutorPageItem;
        /// The cached program with an id; none leaves a tree on the program its callback changed.
        EvolutionTreeGraphState::CachedSchedule cachedSchedule;
    };

    explicit EvolutionGraphPages(Services services);

    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                          bool reverse) override;
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                             const SchedulePtr &schedule) override;
    void openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule,
                                ApplyEvolution apply) override;

    /// The graph of the journey; the page reads a copy of it.
    void openGoalJourneyGraph(const GoalJourney &journey);
    /// The evolution's preview, whose execute action runs `execute`.
    void openEvolutionPreview(const ExerciseEvolutionNew *evolution, bool reverse, ApplyEvolution execute);

private:
    /// Shows the page and answers its dialog's id.
    template <typename Page> int showPage(Page *page, const char *file);
    int openTree(const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution apply);
    EvolutionTreeGraphPageServices treeServices();

    Services m_services;
};

} // namespace movara
