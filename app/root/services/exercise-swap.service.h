#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "components/pages/routine-page/swap-exercise/swap-exercise-routine-page.view-model.h"

namespace movara {

class RootContext;

/// The swap of one exercise for another over the root: what the routine page's and the running workout's
/// swaps read, and where the choice of an ability's exercises opens.
class ExerciseSwap {
public:
    explicit ExerciseSwap(RootContext &root);

    /// What a swap of one exercise for another preset reads: the ability's presets, the embedded exercise
    /// library on the root navigator and the application of a preset.
    SwapExerciseRoutinePageViewModel::Services swapServices();
    /// What the choice of an ability's exercises reaches on the root: the presets, the dialogs and the
    /// personal program that the exclusion question names.
    ExerciseSelectionEnvironment selectionEnvironment();

private:
    RootContext &m_root;
};

} // namespace movara
