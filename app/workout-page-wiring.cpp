#include "workout-page-wiring.h"

#include "api/analytics-logging.h"
#include "app-services.h"
#include "auto_router/client-routes.h"
#include "blocs/auth.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/program-config-page/rest-time-dialog.h"
#include "components/pages/workout-finish-page/workout-finish.dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "my-app.state.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "utils/qt-tick-source.h"
#include "workout-runtime.h"

#include <QPointer>

namespace movara {

namespace {

WorkoutPageServices workoutPageServicesOf(QPointer<MyAppState> root, AppSettings &settings)
{
    WorkoutPageServices made;
    made.settings = &settings;
    made.restEditing.askRest = [root](const RestTimeDialogArgs &args) {
        if (!root)
            return QtFuture::makeReadyFuture(std::optional<RestTimeResult>());
        return showRestTimeDialog(*root->dialogs(), Texts::instance(), args);
    };
    made.restEditing.getSchedule = [](const std::string &id) {
        return ScheduleStatusState::instance().getScheduleStatus(id);
    };
    made.restEditing.getRoutine = [](const std::string &id) {
        return RoutineState::instance().getRoutine(id, false, true);
    };
    made.restEditing.editRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); };
    made.restEditing.signedInUid = [] { return AuthState::instance().uid(); };
    made.restEditing.showMessage = [root](const QString &text) {
        if (root)
            root->snackbars()->showError(text);
    };
    made.openSetNote = [root](const navigation::ExerciseSetPageOptions &options) {
        if (!root || !root->navigator())
            return;
        const AuthState &auth = AuthState::instance();
        navigation::openExerciseSetPage(*root->navigator(), navigation::SignedInUser{auth.uid(), auth.isCoach()},
                                        options);
    };
    made.openPresetPage = [root](const navigation::PresetTarget &target) {
        if (root && root->navigator())
            navigation::openTutorPagePreset(*root->navigator(), target, true);
    };
    made.ticks = [] { return std::make_unique<QtTickSource>(); };
    return made;
}

KitWorkoutFinishUi::Routes workoutFinishRoutes(QPointer<MyAppState> root)
{
    KitWorkoutFinishUi::Routes routes;
    routes.closeWorkoutRoute = [root] {
        StackRouter *navigator = root ? root->navigator() : nullptr;
        if (!navigator)
            return;
        const QString workoutRoute = QString::fromLatin1(WorkoutRoute::kName);
        while (navigator->depth() > 1 && navigator->currentRouteName() != workoutRoute) {
            if (!navigator->pop())
                return;
        }
        if (navigator->currentRouteName() == workoutRoute)
            navigator->pop();
    };
    routes.pushHome = [root] {
        if (root && root->navigator())
            root->navigator()->push(HomeRoute());
    };
    routes.closeTopRoute = [root] {
        if (root && root->navigator())
            root->navigator()->pop();
    };
    // The finish waits on the log: the completion dialogs follow once the athlete has left it.
    routes.openWorkoutLog = [root](const WorkoutThread &thread) {
        if (!root)
            return QtFuture::makeReadyFuture();
        return root->pushUntilLeft(WorkoutLogRoute({.workoutThread = std::make_shared<const WorkoutThread>(thread),
                                                    .isAfterWorkout = true}));
    };
    return routes;
}

} // namespace

WorkoutPageWiring::WorkoutPageWiring(MyAppState &app, AppServices &services)
    : m_services(workoutPageServicesOf(&app, services.settings))
{
    AppSettings *settings = &services.settings;
    m_finishUi = std::make_unique<KitWorkoutFinishUi>(
        app.commonDialogs(),
        [settings] {
            const AuthState &auth = AuthState::instance();
            const bool hasCoach = auth.user() && auth.user()->coachUid.has_value();
            return new WorkoutFinishDialogViewModel([] { return WorkoutBloc::instance().currentWorkout(); }, hasCoach,
                                                    *settings);
        },
        workoutFinishRoutes(&app));
    WorkoutRuntime *runtime = &services.workout();
    m_finishFlow = std::make_unique<WorkoutFinishFlow>(
        WorkoutFinishFlow::Services{
            .isSignedIn = [] { return AuthState::instance().uid().has_value(); },
            .persistUnfinishedWorkout = [] { return WorkoutBloc::instance().persistUnfinishedWorkout(); },
            .finishingSequence = [runtime] { return runtime->finishWorkout(); },
            .takeFinishedThread =
                [] {
                    WorkoutBloc &bloc = WorkoutBloc::instance();
                    std::optional<WorkoutThread> thread = bloc.lastFinishedThread();
                    bloc.setLastFinishedThread(std::nullopt);
                    return thread;
                },
            .startedFromProgramPage = [] { return WorkoutBloc::instance().startedFromProgramPage(); },
            .finishWithoutUpdatingStatus = [] { WorkoutBloc::instance().finishWithoutUpdatingStatus(); },
            .discardWorkout = [] { return WorkoutBloc::instance().stopWorkout(true); },
            .takePendingCompletionSchedule =
                [] { return std::exchange(ScheduleStatusState::instance().pendingPhaseCompletionSchedule, nullptr); },
            .reportFatal =
                [](const std::string &message, const std::string &error) {
                    leaveRunning(continuationAnchor(), analytics::reportCaughtException(message, error, {}, true),
                                 "Reporting a failed finish");
                },
        },
        *m_finishUi);
    m_services.finish = m_finishFlow.get();
}

WorkoutPageWiring::~WorkoutPageWiring() = default;

} // namespace movara
