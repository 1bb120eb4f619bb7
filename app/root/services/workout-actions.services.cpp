#include "root/services/workout-actions.services.h"

#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "blocs/routine-page.state.h"
#include "blocs/workout.bloc.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QMetaObject>
#include <QSettings>

#include <stdexcept>

namespace movara {

namespace {

enum WorkoutActionsRunningAnswer { workoutActionsCancel, workoutActionsStartAnyways, workoutActionsContinue };

/// Starts the loaded routine's workout through the routine page's checks and questions, which show their
/// own messages; the state and its dialogs live until the start is over.
QFuture<void> workoutActionsStart(QFuture<std::shared_ptr<RoutinePageState>> created, std::shared_ptr<IRoutinePageUi> ui)
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const auto fail = [done](const std::exception &error) {
        log().warning(std::string("Starting a workout from the workout actions failed: ") + error.what());
        done->finish();
    };
    whenDone(
        continuationAnchor(), created,
        [done, ui, fail](const std::shared_ptr<RoutinePageState> &state) {
            // Started from here the day is today: no not-today disclaimer.
            whenDone(
                continuationAnchor(), state->onStartWorkout(true),
                [done, ui, state, fail] {
                    whenDone(continuationAnchor(), state->lastStart(), [done, ui, state] { done->finish(); }, fail);
                },
                fail);
        },
        fail);
    return done->future();
}

/// The assistant conversation that turns a description into the running workout's exercises. No
/// conversation holder runs in this client yet, so it answers that the assistant is unavailable, and the
/// grid shows that as an error over the started workout.
QFuture<void> workoutActionsAskAssistant(const TranscribeRequest &request)
{
    log().info("The workout assistant is not available for a description of " +
               std::to_string(request.description.size()) + " characters and " + std::to_string(request.images.size()) +
               " images");
    return QtFuture::makeExceptionalFuture<void>(
        std::make_exception_ptr(std::runtime_error("The workout assistant is not available.")));
}

} // namespace

RoutinePickerRoute libraryPickerRoute(std::function<void(const Routine &)> picked)
{
    return RoutinePickerRoute(services::text("app.homePageStart.menuStartFromLibrary"), std::move(picked));
}

WorkoutActionsGridViewModel::Services workoutActionsServices(AppServices &app, CommonDialogs &dialogs,
                                                             std::function<StackRouter *()> navigator,
                                                             std::function<std::shared_ptr<IRoutinePageUi>()> makeUi)
{
    const auto push = [navigator](const PageRouteInfo &route) {
        if (StackRouter *stack = navigator())
            stack->push(route);
    };
    WorkoutActionsGridViewModel::Services made;
    made.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    // Off unless the developer setting turns the cardio tile on: nothing in the App itself enables it.
    made.cardioActionEnabled = QSettings().value(QStringLiteral("developer/cardioSessions"), false).toBool();
    made.startCardioSession = [push] { push(StartCardioSessionRoute()); };
    made.openWorkoutGenerator = [push] { push(WorkoutGeneratorRoute()); };
    made.browseWorkouts = [push] { push(RoutineListRoute()); };

    made.startFromLibrary = [navigator, makeUi](const std::optional<std::string> &uid) {
        StackRouter *stack = navigator();
        if (!stack)
            return;
        stack->push(libraryPickerRoute([navigator, makeUi, uid](const Routine &picked) {
            auto routine = std::make_shared<Routine>(picked);
            // After the picker's own tap handler: closing the page destroys the view that calls here.
            QMetaObject::invokeMethod(
                continuationAnchor(),
                [navigator, makeUi, uid, routine] {
                    if (StackRouter *stack = navigator())
                        stack->pop();
                    std::shared_ptr<IRoutinePageUi> ui = makeUi();
                    (void)workoutActionsStart(RoutinePageState::createSync(RoutinePageState::Services::live(*ui), routine,
                                                                           routine->id, std::nullopt, uid),
                                              ui);
                },
                Qt::QueuedConnection);
        }));
    };

    made.startEmptyWorkout = [&dialogs, makeUi](const std::optional<std::string> &uid) {
        auto routine = std::make_shared<Routine>(Routine::empty());
        routine->setName(services::text("workout.workoutOverview.emptyWorkout.defaultName"));
        std::shared_ptr<IRoutinePageUi> ui = makeUi();
        auto created = RoutinePageState::createSync(RoutinePageState::Services::live(*ui), routine, routine->id,
                                                    std::nullopt, uid);
        (void)workoutActionsStart(dialogs.showSpinnerWhile(created), ui);
    };

    made.hasRunningWorkout = [] {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc && bloc->hasWorkout();
    };
    made.confirmReplaceRunningWorkout = [&dialogs, push]() -> QFuture<bool> {
        const QList<DialogButton> buttons{
            DialogButton{QString::fromStdString(services::text("app.general.cancel")), DialogButtonStyle::Plain,
                         int(workoutActionsCancel)},
            DialogButton{QString::fromStdString(services::text("workout.unfinishedWorkoutDialog.startAnyways")),
                         DialogButtonStyle::Plain, int(workoutActionsStartAnyways)},
            DialogButton{QString::fromStdString(services::text("app.general.continueText")), DialogButtonStyle::Emphasised,
                         int(workoutActionsContinue)}};
        return dialogs
            .showAlertDialog(QString::fromStdString(services::text("workout.unfinishedWorkoutDialog.message")),
                             QString::fromStdString(services::text("workout.unfinishedWorkoutDialog.title")), buttons)
            .then(continuationAnchor(), [push](const QVariant &answer) {
                if (answer.isValid() && answer.toInt() == workoutActionsContinue)
                    push(WorkoutRoute());
                return answer.isValid() && answer.toInt() == workoutActionsStartAnyways;
            });
    };
    made.cancelRunningWorkout = [] { return WorkoutBloc::instance().stopWorkout(true).then([](bool) {}); };

    made.createWorkoutFromDescription = [&dialogs, push](const TranscribeRequest &request,
                                                             const std::optional<std::string> &uid) -> QFuture<void> {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        if (!bloc) {
            return QtFuture::makeExceptionalFuture<void>(
                std::make_exception_ptr(std::runtime_error("No workout can be started before the App has started.")));
        }
        Routine routine = Routine::empty();
        routine.setName(services::text("app.homePageStart.startWorkout"));
        // The workout started here keeps running when the assistant fails; only its page is not opened.
        return bloc->startWorkout(std::move(routine), uid)
            .then(continuationAnchor(),
                  [&dialogs, request](bool) {
                      SpinnerOptions spinner;
                      spinner.message = QString::fromStdString(services::text("app.homePageStart.creatingWorkout"));
                      return dialogs.showSpinnerWhile(failedOnThrow([&] { return workoutActionsAskAssistant(request); }),
                                                      spinner);
                  })
            .unwrap()
            .then(continuationAnchor(), [push] { push(WorkoutRoute()); });
    };
    made.showError = [&dialogs](const std::string &error) { dialogs.showErrorDialog(QString::fromStdString(error)); };
    return made;
}

} // namespace movara
