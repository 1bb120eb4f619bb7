#pragma once

#include "auto_router/client-routes.h"
#include "components/shared/workout-actions-grid.component.h"

#include <functional>
#include <memory>

namespace movara {

class AppServices;
class CommonDialogs;
class IRoutinePageUi;
class StackRouter;

/// The routine list as a picker under "Select from library...", on its workouts, with its filters and without
/// its calls to action; a tap on a routine hands it to `picked`.
RoutinePickerRoute libraryPickerRoute(std::function<void(const Routine &)> picked);

/// The start-a-workout tiles over the App's holders: the routine list as a picker, the routine page's start
/// with its checks and questions, the running workout holder, and the navigator of the moment.
WorkoutActionsGridViewModel::Services workoutActionsServices(AppServices &app, CommonDialogs &dialogs,
                                                             std::function<StackRouter *()> navigator,
                                                             std::function<std::shared_ptr<IRoutinePageUi>()> makeUi);

} // namespace movara
