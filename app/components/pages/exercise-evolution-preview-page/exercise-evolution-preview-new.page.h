#pragma once

#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"

#include <memory>

namespace movara {

class ExerciseEvolutionNew;

/// The newer scheme's preview of an evolution of `schedule` (none: the page waits), applied through the
/// opener's `execute`, which answers whether it was applied.
std::unique_ptr<ExerciseEvolutionPreviewPageViewModel>
exerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, std::function<QFuture<bool>()> execute,
                                SchedulePtr schedule, bool reverse,
                                ExerciseEvolutionPreviewPageViewModel::Services services);

} // namespace movara
