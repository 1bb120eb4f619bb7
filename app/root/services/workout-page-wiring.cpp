#include "root/services/workout-page-wiring.h"

#include "components/pages/workout-page/overview/no-workout-started-page.view-model.h"

#include "api/analytics-logging.h"
#include "root/services/app-services.h"
#include "root/services/completion-dialogs.h"
#include "auto_router/client-routes.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/auth.state.h"
#include "blocs/edit-routine.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/start-up-holders.interface.h"
#include "blocs/workout.bloc.h"
#include "components/pages/program-config-page/rest-time-dialog.h"
#include "components/pages/workout-finish-page/workout-finish.dialog.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/warmup-player.view-model.h"
#include "components/shared/dialogs/dialog-button.h"
#include "components/shared/pose-estimation/last-recording.h"
#include "players/pose-estimation.interpreter.h"
#include "players/video-capture.player.h"
#include "components/pages/tavik-calibration-page/tavik-calibration.page.h"
#include "components/pages/workout-page/player-pages.list-model.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/assistant-conversations.service.h"
#include "root/services/profile-editor.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-editors.service.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "utils/qt-tick-source.h"
#include "root/services/workout-runtime.h"
#include "root/services/workout-swap-pages.h"
#include "root/services/routine-pages.service.h"
#include "components/pages/routine-page/routine-pages.h"
#include "auto_router/page-catalog.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/superset-exercise.player.h"
#include "blocs/exercise-entry.state.h"
#include "blocs/exercise-status.state.h"
#include "components/pages/workout-page/exercise-actions/exercise-note-history-page.view-model.h"
#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace movara {

namespace {

constexpr const char *kExerciseNoteHistoryRoute = "ExerciseNoteHistoryRoute";
constexpr const char *kWorkoutProgressionSelectionRoute = "WorkoutProgressionSelectionRoute";
constexpr const char *kTavikCalibrationRoute = "TavikCalibrationRoute";

WorkoutPageServices workoutPageServicesOf(QPointer<RootContext> root, AppSettings &settings)
{
    WorkoutPageServices made;
    made.settings = &settings;
    made.restEditing.askRest = [root](const RestTimeDialogArgs &args) {
        if (!root)
            return QtFuture::makeReadyFuture(std::optional<RestTimeResult>());
        return showRestTimeDialog(root->dialogs(), Texts::instance(), args);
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
            root->snackbars().showError(text);
    };
    made.openSetNote = [root](const navigation::ExerciseSetPageOptions &options) {
        if (!root || !root->navigator())
            return;
        const AuthState &auth = AuthState::instance();
        navigation::openExerciseSetPage(*root->navigator(), navigation::SignedInUser{auth.uid(), auth.isCoach()},
                                        options);
    };
    made.openLastRecording = [root, open = made.openSetNote] {
        PoseEstimationInterpreter *rules = PoseEstimationInterpreter::Instance::find();
        CoachThreadReader coachThread;
        if (MessageThreadState *threads = MessageThreadState::Instance::find())
            coachThread = [threads] { return threads->getCoachMessageThread(); };
        openLastRecording(root, rules ? rules->baseExercisePlayer() : nullptr, coachThread, open);
    };
    made.openPresetPage = [root](const navigation::PresetTarget &target) {
        if (root && root->navigator())
            navigation::openTutorPagePreset(*root->navigator(), target, true);
    };
    made.openEditProfile = [root] { return root ? root->services().profileEditor().openEditProfile() : QtFuture::makeReadyFuture(); };
    made.openWorkoutSettings = [root] {
        return root ? root->pushUntilLeft(WorkoutSettingsRoute()) : QtFuture::makeReadyFuture();
    };
    made.openSupport = [root] {
        if (root && root->navigator())
            root->navigator()->push(SupportRoute());
    };
    made.ticks = [] { return std::make_unique<QtTickSource>(); };
    return made;
}

KitWorkoutFinishUi::Routes workoutFinishRoutes(QPointer<RootContext> root)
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
    routes.showPhaseCompletedDialog = [root](const SequentialSchedule &schedule, int64_t) {
        return showPhaseCompletedDialog(completionDialogHostOf(root), schedule);
    };
    routes.showProgramCompletedDialog = [root](const SequentialSchedule &schedule) {
        return showProgramCompletedDialog(completionDialogHostOf(root), schedule);
    };
    routes.openWorkoutLog = [root](const WorkoutThread &thread) {
        if (!root)
            return QtFuture::makeReadyFuture();
        return root->pushUntilLeft(WorkoutLogRoute({.workoutThread = std::make_shared<const WorkoutThread>(thread),
                                                    .isAfterWorkout = true}));
    };
    return routes;
}

} // namespace

WorkoutPageWiring::WorkoutPageWiring(RootContext &root, AppServices &services, IUnfinishedWorkoutReminder *reminder)
    : m_root(&root), m_app(services), m_reminder(reminder), m_services(workoutPageServicesOf(&root, services.settings))
{
    AppSettings *settings = &services.settings;
    m_finishUi = std::make_unique<KitWorkoutFinishUi>(
        root.commonDialogs(),
        [settings] {
            const AuthState &auth = AuthState::instance();
            const bool hasCoach = auth.user() && auth.user()->coachUid.has_value();
            return new WorkoutFinishDialogViewModel([] { return WorkoutBloc::instance().currentWorkout(); }, hasCoach,
                                                    *settings);
        },
        workoutFinishRoutes(&root));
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
    wireExerciseActions();
    wireDistanceSensor();
}

void WorkoutPageWiring::wireDistanceSensor()
{
    QPointer<RootContext> root = m_root;
    BleState *sensor = &m_app.workout().sensor();
    BaseExercisePlayerTavikPageViewModel::Services &tavik = m_services.tavik;
    tavik.tavik = &m_app.workout().tavik();
    tavik.sensor = sensor;
    tavik.frequency = [sensor] { return sensor->frequency(); };
    tavik.samplesReceived = [sensor] { return sensor->samplesReceived(); };
    tavik.settings = &m_app.settings;
    tavik.preferences = &m_app.preferences;
    tavik.wearable = &m_app.workout().wearable();
    tavik.openCalibration = [root] {
        if (!root || !root->navigator())
            return;
        PageRouteInfo route;
        route.routeName = kTavikCalibrationRoute;
        root->navigator()->push(route);
    };
}

void WorkoutPageWiring::wireExerciseActions()
{
    QPointer<RootContext> root = m_root;
    AppServices *app = &m_app;
    m_swapPages = std::make_unique<WorkoutSwapPages>(*m_root);
    m_swapFlow = std::make_unique<ExerciseSwapFlow>(
        ExerciseSwapFlow::Services{
            .getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); },
            .getPreset = [app](const std::string &id) { return app->presets().getPreset(id); },
            .getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); },
            .editRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); },
            .signedInUid = [] { return AuthState::instance().uid(); },
            .getEquipment = [](Json &questionnaire) { return questionnaire::getEquipment(questionnaire); },
        },
        *m_swapPages);

    ExercisePlayerActionsViewModel::Services &actions = m_services.actions;
    actions.swapExercise = [flow = m_swapFlow.get()](BaseExercisePlayer &player) {
        leaveRunning(continuationAnchor(), flow->start(player, ExerciseSwapFlow::EmptyManualSelection::removeAbility),
                     "Swapping the exercise");
    };
    actions.selectAlternative = [flow = m_swapFlow.get()](SupersetExercisePlayer &block) { flow->selectAlternative(block); };
    actions.openStatistics = [root](BaseExercisePlayer &player) {
        if (!root || !root->navigator())
            return;
        BaseExerciseWorkout &exercise = player.baseExercise();
        root->navigator()->push(BaseExerciseStatisticsRoute(exercise.presetId.value_or(exercise.id),
                                                            std::make_shared<const ExercisePreset>(exercise.getPreset())));
    };
    actions.showNote = [root](const QString &title, const QString &text) {
        if (root)
            (void)root->commonDialogs().showAlertDialog(text, title);
    };
    actions.sensor = &m_app.workout().sensor();
    actions.sensorAllowed = [runtime = &m_app.workout()] { return runtime->sensorAllowed(); };
    actions.showSensorError = [root](const QString &text) {
        if (root)
            root->snackbars().showError(text);
    };
    actions.cachedSchedule = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatusSync(id); };

    // The choice of a level opens over the workout; leaving it settles the opening, and the player renders again.
    actions.openProgressionSelection = [this, root](BaseExercisePlayer &player) {
        if (!root)
            return QtFuture::makeReadyFuture();
        m_progressionPlayer = &player;
        PageRouteInfo route;
        route.routeName = kWorkoutProgressionSelectionRoute;
        return root->pushUntilLeft(route);
    };

    ExerciseNoteServices &notes = m_services.notes;
    notes.signedInUid = [] { return AuthState::instance().uid(); };
    notes.getExerciseStatus = [](const BaseExerciseWorkout &exercise, const std::string &uid) {
        return ExerciseStatusState::instance().getExerciseStatusForExercise(exercise, uid);
    };
    notes.fetchExerciseEntry = [](const std::string &uid, const std::string &entryId) {
        return ExerciseEntryState::instance().fetchExerciseEntry(uid, entryId);
    };
    notes.fetchExerciseEntriesForPresetId = [](const std::string &uid, const std::string &presetId) {
        return ExerciseEntryState::instance().fetchExerciseEntriesForPresetId(uid, presetId);
    };
    notes.openHistory = [this, root](BaseExercisePlayer &player) {
        if (!root || !root->navigator())
            return;
        m_noteHistoryPlayer = &player;
        PageRouteInfo route;
        route.routeName = kExerciseNoteHistoryRoute;
        root->navigator()->push(route);
    };
    notes.openWorkoutLog = [root](const std::string &workoutThreadId) {
        if (root && root->navigator())
            root->navigator()->push(
                WorkoutLogRoute({.workoutThreadId = workoutThreadId, .showAppBar = true, .isAfterWorkout = false}));
    };
    notes.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

// These pages exist only for the exercise of a running workout. Opened by their path without one (a link,
// a restored stack), there is nothing to show: they say that no workout runs and lead to the workouts, as the
// workout's own pages do; the swaps say where a swap starts.
void WorkoutPageWiring::addPages(PageCatalog &catalog)
{
    QPointer<RootContext> root = m_root;
    const auto noWorkout = [root] {
        auto *page = new NoWorkoutStartedPageViewModel([root] {
            if (root && root->navigator())
                root->navigator()->push(RoutineListRoute());
        });
        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/overview/NoWorkoutStartedPage.qml")),
                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
    };
    catalog.add({kExerciseNoteHistoryRoute, [this, noWorkout](const RouteData &) {
                     if (!m_noteHistoryPlayer)
                         return noWorkout();
                     auto *page = new ExerciseNoteHistoryPageViewModel(*m_noteHistoryPlayer, m_services.notes);
                     return PageSpec{
                         QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/exercise-actions/ExerciseNoteHistoryPage.qml")),
                         {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                 }});
    // Opened by a location, a swap is the routine's own: its link names the routine and the exercise, and
    // without one the page says where that swap starts.
    const auto swapRoutePage = [root](const RouteData &data, RoutineSwapKind kind) {
        SwapRouteHintPageViewModel::Actions hint;
        // In place of the hint: a page of a route kept under the list would stand in for that route's next
        // link, whose query the router does not tell apart.
        hint.openRoutines = [root] {
            if (root && root->navigator())
                root->navigator()->navigate(QStringLiteral("/content/routines"));
        };
        hint.leave = [root] {
            StackRouter *navigator = root ? root->navigator() : nullptr;
            if (!navigator)
                return;
            // Opened first, the page has nothing under it: home is where a workout starts from.
            if (navigator->depth() > 1)
                navigator->pop();
            else
                navigator->navigate(QStringLiteral("/home"));
        };
        return routinepage::swapRoutePage(data, kind, [root] { return root->services().routinePages().pageServices(); },
                                          std::move(hint));
    };
    catalog.add({WorkoutSwapPages::kRoutineSwapRoute, [this, swapRoutePage](const RouteData &data) {
                     SwapExerciseRoutinePageViewModel *page = m_swapPages ? m_swapPages->takeRoutineSwapPage() : nullptr;
                     if (!page)
                         return swapRoutePage(data, RoutineSwapKind::exercise);
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/WorkoutSwapExercisePage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                 }});
    // The running workout opens the ability and program choices as full-screen dialogs, never as these routes.
    catalog.add({WorkoutSwapPages::kAbilitySwapRoute,
                 [swapRoutePage](const RouteData &data) { return swapRoutePage(data, RoutineSwapKind::ability); }});
    catalog.add({WorkoutSwapPages::kProgramSwapRoute,
                 [swapRoutePage](const RouteData &data) { return swapRoutePage(data, RoutineSwapKind::program); }});
    catalog.add({kTavikCalibrationRoute, [this, root](const RouteData &) {
                     TavikState *tavik = &m_app.workout().tavik();
                     BleState *sensor = &m_app.workout().sensor();
                     TavikCalibrationPageViewModel::Services services;
                     services.deviceProperties = [tavik] { return tavik->deviceProperties(); };
                     services.updateDeviceProperties = [tavik](const TavikDeviceProperties &properties) {
                         return tavik->updateDeviceProperties(properties);
                     };
                     services.isConnected = [sensor] { return sensor->isConnected(); };
                     services.latestDistance = [sensor] { return sensor->lastRawDistance(); };
                     services.samplesReceived = [sensor] { return sensor->samplesReceived(); };
                     services.singleShot = [](std::chrono::milliseconds delay, std::function<void()> run) {
                         QTimer::singleShot(delay, std::move(run));
                     };
                     services.showSuccess = [root](const QString &text) {
                         if (root)
                             root->snackbars().showSuccess(text);
                     };
                     services.showError = [root](const QString &text) {
                         if (root)
                             root->snackbars().showError(text);
                     };
                     services.close = [root] {
                         if (root && root->navigator() &&
                             root->navigator()->currentRouteName() == QLatin1String(kTavikCalibrationRoute))
                             root->navigator()->pop();
                     };
                     auto *page = new TavikCalibrationPageViewModel(std::move(services));
                     QObject::connect(sensor, &DistanceSensorLink::stateChanged, page,
                                      &TavikCalibrationPageViewModel::connectionChanged);
                     return PageSpec{QUrl(QStringLiteral(
                                         "qrc:/qt/qml/Movara/TavikCalibrationPage/TavikCalibrationPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                 }});
    catalog.add({kWorkoutProgressionSelectionRoute, [this, root, noWorkout](const RouteData &) {
                     if (!m_progressionPlayer || !root)
                         return noWorkout();
                     ProgressionSelectionPageViewModel::Services services;
                     services.ask = [root](const QString &title, const QString &message) {
                         if (!root)
                             return QtFuture::makeReadyFuture(std::optional<bool>());
                         const DialogButton confirm{
                             Texts::instance().workout()->progressionSelection()->selectNewProgression(),
                             DialogButtonStyle::Emphasised, true};
                         return root->commonDialogs().showConfirmDialog(message, title, {}, confirm);
                     };
                     services.close = [root] {
                         if (root && root->navigator() &&
                             root->navigator()->currentRouteName() == QLatin1String(kWorkoutProgressionSelectionRoute))
                             root->navigator()->pop();
                     };
                     auto *page = new ProgressionSelectionPageViewModel(
                         ProgressionSelectionPageViewModel::Exercise::of(m_progressionPlayer->baseExercise()), true,
                         std::move(services));
                     return PageSpec{QUrl(QStringLiteral(
                                         "qrc:/qt/qml/Movara/ProgressionSelectionPage/ProgressionSelectionPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                 }});
}

WorkoutPageWiring::~WorkoutPageWiring() = default;

WorkoutPageViewModel *WorkoutPageWiring::makeWorkoutPage()
{
    auto *page = new WorkoutPageViewModel(workoutPageServices());
    // Connecting or losing the sensor turns the measured exercises' pages into the sensor page and back.
    QObject::connect(&m_app.workout().sensor(), &DistanceSensorLink::stateChanged, page->pages(),
                     &PlayerPagesModel::refreshSensorPages);
    if (WorkoutBloc *bloc = WorkoutBloc::Instance::find())
        QObject::connect(bloc, &WorkoutBloc::workoutChanged, page, &WorkoutPageViewModel::onWorkoutChanged);
    return page;
}

WorkoutControlsFloatingViewModel *WorkoutPageWiring::makeFloatingControls(WorkoutPlayer &player, QObject *parent)
{
    return new WorkoutControlsFloatingViewModel(
        player, WorkoutPageViewModel::floatingControlsServices(player, workoutPageServices(), *this), parent);
}

void WorkoutPageWiring::finishConfirmedWorkout()
{
    leaveRunning(continuationAnchor(), m_finishFlow->startFinish(), "Finishing the workout");
}

WorkoutSettingsPageViewModel *WorkoutPageWiring::makeWorkoutSettingsPage()
{
    QPointer<RootContext> root = m_root;
    AppServices *app = &m_app;
    return new WorkoutSettingsPageViewModel(WorkoutSettingsPageViewModel::Services{
        .settings = &m_app.settings,
        .workoutPlayer =
            [] {
                WorkoutBloc *bloc = WorkoutBloc::Instance::find();
                return bloc ? bloc->workoutPlayer() : nullptr;
            },
        .setSpeechVolume = [app](double volume) { app->tts().setVolume(volume); },
        .close =
            [root] {
                StackRouter *navigator = root ? root->navigator() : nullptr;
                // Only the settings page itself: a second tap while it leaves must not close the workout.
                if (!navigator || navigator->currentRouteName() != QLatin1String(WorkoutSettingsRoute::kName))
                    return;
                // Opened by its path alone (a link) it is the only page: the close then leads to the start.
                if (!navigator->pop())
                    navigator->navigate(QStringLiteral("/"));
            },
    });
}

WorkoutPageViewModel::Services WorkoutPageWiring::workoutPageServices()
{
    QPointer<RootContext> root = m_root;
    AppSettings *settings = &m_app.settings;
    // Asks with the Cancel button (false) beside the given one (true), closing with false when dismissed.
    const auto ask = [root](const QString &message, const QString &title, const QString &yes) {
        if (!root)
            return QtFuture::makeReadyFuture(false);
        const QList<DialogButton> buttons{
            DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
            DialogButton{yes, DialogButtonStyle::Emphasised, true}};
        return root->commonDialogs().showAlertDialog(message, title, buttons).then([](const QVariant &answer) {
            return answer.toBool();
        });
    };

    WorkoutPageViewModel::Services made;
    made.workoutPlayer = [] {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc ? bloc->workoutPlayer() : nullptr;
    };
    made.settings = settings;
    made.wakeLock = &m_app.wakeLock;
    made.clearUnfinishedWorkoutReminder = [reminder = m_reminder] {
        return reminder ? reminder->clearUnfinishedWorkoutReminder() : QtFuture::makeReadyFuture();
    };
    made.persistUnfinishedWorkout = [] { return WorkoutBloc::instance().persistUnfinishedWorkout(); };
    made.showRecordingPreview = [] {
        VideoCapturePlayer *recorder = VideoCapturePlayer::Instance::find();
        return recorder && recorder->showRecordingPreview();
    };
    made.releaseCamera = [] {
        if (VideoCapturePlayer *recorder = VideoCapturePlayer::Instance::find())
            leaveRunning(continuationAnchor(), recorder->dispose(), "Releasing the camera");
    };
    made.wearable = &m_app.workout().wearable();
    BleState *sensor = &m_app.workout().sensor();
    made.sensorConnected = [sensor] { return sensor->isConnected(); };
    made.startMeasurements = [sensor] { return sensor->startContinuous20HzAveraged(); };
    made.stopMeasurements = [sensor] { return sensor->stopMeasurements(); };
    made.startFinish = [flow = m_finishFlow.get()] {
        leaveRunning(continuationAnchor(), flow->startFinish(), "Finishing the workout");
    };

    WorkoutOverviewServices &overview = made.overview;
    overview.hasThread = [] { return WorkoutBloc::instance().workoutThread().has_value(); };
    const AuthState &auth = AuthState::instance();
    overview.hasCoach = auth.user() && auth.user()->coachUid.has_value();
    overview.finish = m_finishFlow.get();
    overview.askInclude = [ask] {
        auto *texts = Texts::instance().workout()->workoutOverview()->exerciseNotIncluded();
        return ask(texts->message(), texts->title(), Texts::instance().app()->general()->include());
    };
    // Settles once the settings page is left; the overview and the app bar then refresh the player views.
    overview.openSettings = m_services.openWorkoutSettings;
    overview.assistantAllowed = [root] { return root && root->services().assistants().workoutAssistantAllowed(); };
    // The running workout's conversation over the whole window; closing it pops its route.
    overview.openAssistant = [root] {
        if (root && root->navigator())
            root->navigator()->push(AIAssistantRoute(AIAssistantState::kWorkoutInstanceId, true));
    };
    // The editor works on a copy; the saved copy replaces the running workout, with the sets logged meanwhile.
    overview.openEditor = [root] {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        Workout *running = bloc ? bloc->currentWorkout() : nullptr;
        if (!root || !running)
            return;
        whenDone(root.data(), root->services().routineEditors().openWorkoutEditor(*running),
            [](const std::optional<Workout> &edited) {
                WorkoutBloc *holder = WorkoutBloc::Instance::find();
                Workout *current = holder ? holder->currentWorkout() : nullptr;
                if (!edited || !current)
                    return;
                Workout installed = *edited;
                EditWorkoutState::keepLoggedSets(installed, *current);
                try {
                    holder->setWorkout(std::move(installed));
                } catch (const std::exception &error) {
                    log().severe(std::string("Installing the edited workout failed: ") + error.what());
                }
            },
            [](const std::exception &error) { log().severe(std::string("Editing the workout failed: ") + error.what()); });
    };
    overview.back = [root] {
        if (root && root->navigator())
            root->navigator()->pop();
    };
    overview.openRoutineList = [root] {
        if (root && root->navigator())
            root->navigator()->push(RoutineListRoute());
    };
    // An exercise's preset opens over the running workout, as from its page's details.
    overview.openPresetPage = m_services.openPresetPage;
    overview.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    overview.ticks = [] { return std::make_unique<QtTickSource>(); };

    made.makeBasePage = [this](BaseExercisePlayer &player, QObject *parent) -> QObject * {
        return makeExercisePlayerPage(player, m_services, parent).release();
    };
    made.makeWarmupPage = [this, settings, ask](SupersetExercisePlayer &block, QObject *parent) -> QObject * {
        auto *page = new WarmupExercisePlayerViewModel(
            block, *settings,
            [ask](const QString &question) { return ask(question, QString(), Texts::instance().app()->general()->skip()); },
            parent);
        page->setActions(new ExercisePlayerActionsViewModel(block, m_services.actions));
        return page;
    };
    return made;
}

} // namespace movara
