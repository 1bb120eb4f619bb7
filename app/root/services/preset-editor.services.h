#pragma once

#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"

#include <functional>
#include <optional>

namespace movara {

class AppServices;
class CommonDialogs;
class DialogStack;
class SnackbarHost;
class StackRouter;

/// Where the preset editor stores, asks and leads in the App. `close` ends the page the services are for:
/// the route's page pops, a progression's editor closes its dialog with the result.
EditExercisePresetPageServices editExercisePresetPageServices(AppServices &app, CommonDialogs &dialogs,
                                                              SnackbarHost &snackbars,
                                                              std::function<StackRouter *()> navigator,
                                                              std::function<void(std::optional<ExercisePreset>)> close);

} // namespace movara
