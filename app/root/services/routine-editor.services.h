#pragma once

#include "blocs/edit-routine.state.h"
#include "components/pages/create-routine-page/create-routine-page.view-model.h"
#include "components/pages/create-routine-page/edit-workout-page.view-model.h"

#include <QFuture>

#include <functional>

namespace movara {

class AppServices;
class CommonDialogs;
class SnackbarHost;
class StackRouter;
struct ExerciseEditorEnvironment;

/// Where the routine and workout editors read, store, ask and show in the App: the signed-in user, the routine
/// and preset caches, the uploads, this root's dialogs and snack bar and the routine assistant's conversation.
EditRoutineServices routineEditorServices(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                          ExerciseDragListState::Services dragList);

/// The routine editor page on this root: its exercise editors, previews and sign-in on the navigator. The
/// route's own save hook gets the saved routine before the page pops.
CreateRoutinePageServices createRoutinePageServices(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                                    ExerciseEditorEnvironment &editors,
                                                    std::function<StackRouter *()> navigator,
                                                    std::function<QFuture<void>()> openSignIn,
                                                    std::function<void(const Routine &)> onSave);

/// Opens the running-workout editor over the whole window; settles with the edited workout, or none when the
/// user left it without saving.
QFuture<std::optional<Workout>> openEditWorkoutPage(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                                    ExerciseEditorEnvironment &editors, const Workout &workout);

} // namespace movara
