#pragma once

#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"

#include <functional>
#include <memory>

namespace movara {

class DialogStack;

/// Shows the preview page full screen on `stack` until it closes itself; `onClosed` runs once it is gone.
void showEvolutionPreviewPage(DialogStack &stack, std::unique_ptr<ExerciseEvolutionPreviewPageViewModel> page,
                              std::function<void()> onClosed = {});

} // namespace movara
