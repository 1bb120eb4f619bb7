#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-new.page.h"

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"

namespace movara {

std::unique_ptr<ExerciseEvolutionPreviewPageViewModel>
exerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, std::function<QFuture<bool>()> execute,
                                SchedulePtr schedule, bool reverse,
                                ExerciseEvolutionPreviewPageViewModel::Services services)
{
    ExerciseEvolutionPreviewPageViewModel::Scheme scheme;
    scheme.evolutionId = evolution.id.value_or("");
    const bool isUnlocking = isUnlockingEvolutionNew(evolution);
    scheme.look = [evolution, schedule, reverse, isUnlocking](std::optional<int>) {
        return exerciseEvolutionPreviewNew(evolution, schedule.get(), reverse, isUnlocking);
    };
    scheme.schedule = [schedule] { return schedule; };
    scheme.execute = std::move(execute);
    return std::make_unique<ExerciseEvolutionPreviewPageViewModel>(std::move(scheme), std::move(services));
}

} // namespace movara
