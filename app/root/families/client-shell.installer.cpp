// The client app's shell on the root: its tab page, its home page and the app-wide shortcuts, over the
// App's holders.
#include "api/firestore/content.h"
#include "api/storage.h"
#include "root/services/app-services.h"
#include "root/services/completion-dialogs.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/cardio-workout.player.h"
#include "blocs/global-keyboard-shortcuts.service.h"
#include "blocs/program-page.state.h"
#include "components/pages/home-page/home-dynamic-page.state.h"
#include "components/pages/tabbar-page/focused-object.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"
#include "components/pages/tabbar-page/tabbar-pages.h"
#include "components/pages/workout-log-page/sections/evolution-progress-overviews.h"
#include "components/shared/first-login/first-login-dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/future-start.h"
#include "utils/qt-tick-source.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "blocs/custom-rating-prompt.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "root/first-pages.h"
#include "root/root-context.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/current-workout-card.service.h"
#include "root/services/organization-start.service.h"
#include "root/services/program-page-states.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "root/services/upcoming-workouts.service.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace movara {

namespace {

/// Keeps a home page connected to the holders of the moment: an account change replaces the schedule
/// cache and the workout holder, so the page follows the new ones.
class HomeHolderFollower : public QObject {
public:
    HomeHolderFollower(AppServices &app, HomeDynamicPageState &page) : QObject(&page), m_app(app), m_page(page)
    {
        connect(&app.auth(), &AuthState::userChanged, this, [this] { follow(); });
        connect(&app.auth(), &AuthState::uidChanged, this, [this] { follow(); });
        follow(false);
    }

private:
    void follow(bool refresh = true)
    {
        if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find(); schedules != m_schedules) {
            disconnect(m_schedulesConnection);
            m_schedules = schedules;
            if (schedules)
                m_schedulesConnection =
                    connect(schedules, &ScheduleStatusState::schedulesChanged, &m_page, &HomeDynamicPageState::refresh);
        }
        if (WorkoutBloc *bloc = WorkoutBloc::Instance::find(); bloc != m_bloc) {
            disconnect(m_workoutConnection);
            m_bloc = bloc;
            if (bloc)
                m_workoutConnection = connect(bloc, &WorkoutBloc::workoutChanged, m_page.currentWorkout(),
                                              &CurrentWorkoutViewModel::refresh);
            m_page.currentWorkout()->refresh();
        }
        if (refresh)
            m_page.refresh();
    }

    AppServices &m_app;
    HomeDynamicPageState &m_page;
    QPointer<ScheduleStatusState> m_schedules;
    QPointer<WorkoutBloc> m_bloc;
    QMetaObject::Connection m_schedulesConnection;
    QMetaObject::Connection m_workoutConnection;
};

std::vector<SchedulePtr> homeSchedulesOf(const std::optional<std::string> &uid)
{
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    return schedules && uid ? schedules->getSchedulesForUid(*uid) : std::vector<SchedulePtr>{};
}

void showFirstLoginDialog(RootContext &root, AppServices &app)
{
    auto *model = new FirstLoginDialogViewModel(FirstLoginDialogViewModel::Services{
        .auth = &app.auth(),
        // Picking a picture needs the image picker dialog, which this page does not offer yet.
        .pickImage = {},
        .uploadFile =
            [](const QString &localPath, const QString &name) {
                return media::uploadFileBunnyCDN(localPath, name.toStdString()).then([](const std::string &address) {
                    return QString::fromStdString(address);
                });
            },
        .dialogs = &root.commonDialogs(),
        .snackbars = &root.snackbars(),
        .defaultProfilePicture = {},
    });
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/first-login/FirstLoginDialog.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = root.dialogs().show(std::move(request));
    QObject::connect(model, &FirstLoginDialogViewModel::closed, &root, [&root, id = shown.id] { root.dialogs().close(id, {}); });
    whenDone(&root, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
}

HomeDynamicPageState *makeHomePage(RootContext &root)
{
    AppServices &app = root.app();
    HomePageUpcomingWorkoutsComponent::Services upcoming =
        root.services().upcomingWorkouts().services([&app] { return homeSchedulesOf(app.auth().uid()); }, std::nullopt);

    CurrentWorkoutViewModel::Services workout = root.services().currentWorkout().services();

    HomeDynamicPageState::Services home;
    home.uid = [&app] { return app.auth().uid(); };
    home.isCoach = [&app] { return app.auth().isCoach(); };
    home.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    home.firstLoginPending = [&app] { return app.auth().showFirstLoginDialog(); };
    home.clearFirstLoginPending = [&app] { app.auth().setShowFirstLoginDialog(false); };
    home.schedulesLoaded = [] {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules && schedules->schedulesLoaded();
    };
    home.schedulesForUid = [](const std::string &uid) { return homeSchedulesOf(uid); };
    home.cachedSchedules = [] {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules ? schedules->cachedSchedules() : std::vector<SchedulePtr>{};
    };
    home.executeEvolution = [&root](const SchedulePtr &schedule, const std::string &evolutionId) {
        return root.services().programPageStates().executeEvolution(schedule, evolutionId);
    };
    home.takePendingPhaseCompletion = []() -> SchedulePtr {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules ? std::exchange(schedules->pendingPhaseCompletionSchedule, nullptr) : nullptr;
    };
    home.takeLastFinishedWorkout = [&root] {
        // The home page lives on behind the pages above it, and a schedule change during a finish refreshes it:
        // only the home page on view takes the finished workout, which the finish itself needs for its log.
        const QString onView = root.navigator() ? root.navigator()->currentRouteName() : QString();
        if (onView != QLatin1String(TabbarAutoRoute::kName) && onView != QLatin1String(HomeRoute::kName))
            return false;
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        if (!bloc || !bloc->lastFinishedThread())
            return false;
        bloc->setLastFinishedThread(std::nullopt);
        return true;
    };
    home.showFirstLoginDialog = [&root, &app] { showFirstLoginDialog(root, app); };
    home.askRatingOnWorkoutFinished = [&root] { return root.services().ratingPrompt().askRatingOnWorkoutFinished(); };
    home.showPhaseCompletedDialog = [&root](const SchedulePtr &schedule) {
        return movara::showPhaseCompletedDialog(completionDialogHostOf(&root), *schedule);
    };
    home.showProgramCompletedDialog = [&root](const SchedulePtr &schedule) {
        return movara::showProgramCompletedDialog(completionDialogHostOf(&root), *schedule);
    };
    home.openDashboard = [&root] { root.navigator()->replace(CoachingNavigationRoute()); };
    // Asked as the program page reads it: with the relational back end the cache of the documents never
    // holds a program read by id, so asking the cache alone offered the questionnaire beside a program.
    home.hasPersonalProgram = [&root]() -> QFuture<bool> {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        if (!schedules)
            return QtFuture::makeReadyFuture(false);
        return thenFor<bool>(&root, schedules->getPersonalProgram(), [](const SchedulePtr &program) { return program != nullptr; });
    };
    home.startQuestionnaire = [&root] { root.navigator()->push(QuestionnaireRoute()); };
    home.afterFrame = [&root](std::function<void()> action) { QTimer::singleShot(0, &root, std::move(action)); };

    auto *page = new HomeDynamicPageState(std::move(home), std::make_unique<HomePageUpcomingWorkoutsComponent>(upcoming),
                                          std::make_unique<CurrentWorkoutViewModel>(workout, std::make_unique<QtTickSource>()));
    page->setAssessmentForm(std::make_unique<AssessmentFormButtonViewModel>(AssessmentFormButtonViewModel::Services{
        .uid = [&app] { return app.auth().hasUser() ? app.auth().uid() : std::nullopt; },
        .listenAssignedAssessmentForms = &firestore::listenAssignedAssessmentForms,
        .openForm = [&root](const Json &form) { root.navigator()->push(UserAssessmentFormRoute(form)); },
    }));
    new HomeHolderFollower(app, *page);
    // Back home after a finished workout: the page looks for the rating prompt again.
    QObject::connect(&root.router(), &RootRouter::locationChanged, page, [&root, page] {
        if (root.router().location() == QLatin1String("/home"))
                     page->refresh();
    });
    return page;
}

} // namespace

void installClientShellPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    GlobalKeyboardShortcutsService::instance().setServices({
        .openGlobalSearch = [&root](QObject *) { root.services().contentSearch().showGlobalSearch(); },
        .focusedObject = &quickFocusedObject,
    });
    addTabbarPages(catalog, [&root, &app] {
        auto *model = new TabbarAutoPageViewModel({
            .needsOrganization = [&app] {
                const auto &user = app.auth().user();
                return app.editionGlobals.isCoachingPlatform && user && !user->organizationId;
            },
            .appBar = &root.services().appBar(),
            .startPage = root.services().organizationStart().makeStartPage(),
        });
        QObject::connect(&app.auth(), &AuthState::userChanged, model, &TabbarAutoPageViewModel::refresh);
        return model;
    });
    NewlyFulfilledEvolutionsOverviewModel::installExecuteEvolution(
        [&root](const SchedulePtr &schedule, const std::string &evolutionId) {
            return root.services().programPageStates().executeEvolution(schedule, evolutionId);
        });
    root.atTeardown([] { NewlyFulfilledEvolutionsOverviewModel::installExecuteEvolution({}); });
    catalog.add({HomeRoute::kName, [&root](const RouteData &) {
                        return PageSpec{homePageUrl(),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeHomePage(root))}}};
                    }});
}

} // namespace movara
