#pragma once

#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"

#include <memory>

namespace movara {

class BaseExerciseRoutine;
class ExerciseEvolution;
class RoutinePageState;

/// The older scheme's preview of an evolution of `exercise` on the calling routine page: it reads that page's
/// routine and program, follows its changes, and applies through it (forwards, or back with `reverse`).
std::unique_ptr<ExerciseEvolutionPreviewPageViewModel>
exerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                             RoutinePageState &calling, bool reverse,
                             ExerciseEvolutionPreviewPageViewModel::Services services);

} // namespace movara
