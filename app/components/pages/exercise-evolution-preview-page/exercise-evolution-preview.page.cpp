#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview.page.h"

#include "blocs/routine-page.state.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QPointer>

namespace movara {

std::unique_ptr<ExerciseEvolutionPreviewPageViewModel>
exerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                             RoutinePageState &calling, bool reverse,
                             ExerciseEvolutionPreviewPageViewModel::Services services)
{
    using Scheme = ExerciseEvolutionPreviewPageViewModel::Scheme;
    const QPointer<RoutinePageState> state(&calling);
    // The page lists the routine as it was opened; the rows it finds in it are copies.
    auto routine = calling.routine() ? std::make_shared<Routine>(*calling.routine()) : std::shared_ptr<Routine>();
    // Decided once: a later change of the evolution does not turn the page's sentences around.
    const bool isUnlocking = isUnlockingEvolution(evolution);

    Scheme scheme;
    scheme.evolutionId = evolution.id.value_or("");
    scheme.look = [state, evolution, exercise, routine, reverse, isUnlocking](std::optional<int> expandedRow) {
        const Schedule *schedule = state ? state->program().get() : nullptr;
        return exerciseEvolutionPreview(evolution, exercise, routine.get(), schedule, reverse, isUnlocking, expandedRow);
    };
    scheme.schedule = [state]() -> SchedulePtr { return state ? state->program() : nullptr; };
    scheme.execute = [state, evolution, exercise, reverse]() -> QFuture<bool> {
        return state ? state->executeEvolution(evolution, exercise, reverse) : QtFuture::makeReadyFuture(false);
    };
    scheme.closesBeforeExecuting = true;
    scheme.pageState = &calling;

    auto page = std::make_unique<ExerciseEvolutionPreviewPageViewModel>(std::move(scheme), std::move(services));
    // The program may still be loading when the page opens.
    QObject::connect(&calling, &RoutinePageState::changed, page.get(), &ExerciseEvolutionPreviewPageViewModel::refresh);
    return page;
}

} // namespace movara
