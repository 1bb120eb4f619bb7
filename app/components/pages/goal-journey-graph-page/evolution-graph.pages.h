#pragma once

#include "components/pages/goal-journey-graph-page/evolution-tree-graph-page.view-model.h"
#include "components/pages/goal-journey-graph-page/goal-journey-graph-page.view-model.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"
#include "components/shared/exercises/exercise-evolutions.component.h"

#include <QPointer>

#include <functional>

namespace movara {

class DialogStack;
class PageCatalog;
class RoutedPage;
class StackRouter;

/// The evolution and journey pages: the evolution tree of a category (and the trees of the categories its
/// nodes name) and the goal journey graph as pages of a navigator, so that the exercise pages they open
/// come on top of them, and the evolution previews as dialogs over them.
class EvolutionGraphPages : public IExerciseEvolutionPages {
public:
    struct Services {
        QPointer<DialogStack> stack;
        QPointer<StackRouter> navigator;
        std::function<void(const ExercisePreset &preset)> openTutorPagePreset;
        std::function<void(const GoalJourneyItem &item)> openTutorPageItem;
        /// The cached program with an id; none leaves a tree on the program its callback changed.
        EvolutionTreeGraphState::CachedSchedule cachedSchedule;
        /// Starts writing a schedule whose evolution was skipped on a preview.
        std::function<void(const SchedulePtr &schedule)> updateScheduleStatus;
        /// A routine page over a state of its own made from the calling one (its routine, program and day),
        /// whose previews show an older-scheme preview's rows whole; unset, the rows show their cards.
        std::function<QObject *(RoutinePageState &calling)> makeRowPage;
    };

    explicit EvolutionGraphPages(Services services);

    /// The pages of the tree and journey routes, made over these services.
    void addPages(PageCatalog &catalog);

    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                          RoutinePageState &calling, bool reverse) override;
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                             const SchedulePtr &schedule) override;
    void openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule,
                                ApplyEvolution apply) override;

    /// The graph of the journey; the page reads a copy of it.
    void openGoalJourneyGraph(const GoalJourney &journey);
    /// The newer-scheme evolution's preview, whose execute action runs `execute` with `reverse`.
    void openEvolutionPreview(const ExerciseEvolutionNew &evolution, const SchedulePtr &schedule, bool reverse,
                              ApplyEvolution execute);

private:
    /// The tree's page, once it is on the navigator.
    RoutedPage *openTree(const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution apply);
    EvolutionTreeGraphPageServices treeServices();
    ExerciseEvolutionPreviewPageViewModel::Services previewServices() const;

    Services m_services;
};

} // namespace movara
