// The coach's workspace on the root: its frame, the dashboard, the members and messages pages, the client page
// and the program library, over the relational database's feed, counts and program lists, the App's holders,
// and this root's dialogs and navigator.
#include "api/analytics-logging.h"
#include "api/remote_config.h"
#include "root/app-page-catalog.h"
#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "blocs/organization.state.h"
#include "api/auth.h"
#include "api/dataconnect/client-activities-db-dataconnect.h"
#include "api/dataconnect/schedules-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "api/firestore/users.h"
#include "api/functions.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/auth.state.h"
#include "blocs/launch-url.h"
#include "blocs/message-thread.state.h"
#include "blocs/schedule.state.h"
#include "blocs/users.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h"
#include "components/pages/coach-dashboard/coach-client-page.view-model.h"
#include "components/pages/coach-dashboard/coach-home-page.view-model.h"
#include "components/pages/coach-dashboard/coach-dashboard-pages.h"
#include "components/pages/coach-dashboard/coach-dashboard-services.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/coach-dashboard/schedules-tab-lazy.h"
#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/pages/home-page/current-workout.view-model.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "i18n/translations.generated.h"
#include "utils/deployment-settings.h"
#include "utils/qt-tick-source.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/chat-pages.service.h"
#include "root/services/current-workout-card.service.h"
#include "root/services/members.service.h"
#include "root/services/organization-start.service.h"
#include "root/services/profile-editor.service.h"
#include "root/services/root-services.h"
#include "root/services/statistics-pages.service.h"
#include "root/services/statistics.services.h"
#include "root/services/upcoming-workouts.service.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "root/services/content-libraries.service.h"
#include "root/services/content-search-dialogs.service.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace movara {

namespace {

coaching::ClientActivitiesServices clientActivitiesServices(RootContext &root)
{
    coaching::ClientActivitiesServices s;
    s.fetchAll = &dataconnect::fetchClientActivitiesPaginatedDataConnect;
    s.fetchByUser = &dataconnect::fetchClientActivitiesByUserPaginatedDataConnect;
    s.fetchByTypes = &dataconnect::fetchClientActivitiesByTypesPaginatedDataConnect;
    s.fetchByTypesAndUser = &dataconnect::fetchClientActivitiesByTypesAndUserPaginatedDataConnect;
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.openLead = [&root](const CoachingLead &lead) { coaching::openLeadDetailsDialog(root.services().members().services(), lead); };
    s.openWorkoutLog = [&root](const std::string &workoutId) {
        root.navigator()->push(WorkoutLogRoute({.workoutThreadId = workoutId, .showAppBar = true, .isAfterWorkout = false}));
    };
    s.openSchedule = [&root](const std::string &programId) {
        root.navigator()->push(ScheduleRoute(programId, {.isResult = false, .initialIsEditing = false}));
    };
    s.openClient = [&root](const std::string &uid) { root.navigator()->push(CoachClientRoute(uid)); };
    s.lastFinishedCreatorUid = []() -> std::optional<std::string> {
        const WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        if (!bloc || !bloc->lastFinishedThread())
            return std::nullopt;
        return bloc->lastFinishedThread()->creatorUid;
    };
    s.workoutRunning = [] {
        const WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc && bloc->hasWorkout();
    };
    s.later = [](int delayMs, QObject *context, std::function<void()> action) {
        QTimer::singleShot(delayMs, context, std::move(action));
    };
    s.print = root.print();
    return s;
}

coaching::CoachHomePageViewModel *makeCoachHomePage(RootContext &root)
{
    AppServices &app = root.app();
    CurrentWorkoutViewModel::Services workout = root.services().currentWorkout().services();
    auto *current = new CurrentWorkoutViewModel(workout, std::make_unique<QtTickSource>());

    coaching::CoachHomePageServices s;
    s.isAdmin = [&app] { return app.auth().isAdmin(); };
    s.totalUserCount = &dataconnect::getTotalUserCountDataConnect;
    s.newUsersCount = &dataconnect::getNewUsersCountDataConnect;
    s.inviteClient = [&root] {
        const coaching::MembersServices members = root.services().members().services();
        coaching::openCreateMemberDialog(members, members.inviteMember);
    };
    s.openCreateOrganization = [&root] { root.services().organizationStart().openCreateOrganization(); };
    s.openBulkPresetCreation = [&root] { root.navigator()->push(BulkPresetAiCreationRoute()); };
    s.flushAnalytics = &analytics::flushAnalytics;
    s.sendTestEvent = &analytics::sendTestEvent;
    s.openAdmin = [&root] { root.navigator()->push(AdminDashboardRoute()); };
    s.activities = clientActivitiesServices(root);
    auto *model = new coaching::CoachHomePageViewModel(std::move(s), current);
    if (WorkoutBloc *bloc = WorkoutBloc::Instance::find())
        QObject::connect(bloc, &WorkoutBloc::workoutChanged, current, &CurrentWorkoutViewModel::refresh);
    QObject::connect(&app.auth(), &AuthState::userChanged, model, &coaching::CoachHomePageViewModel::changed);
    QObject::connect(&UsersState::instance(), &UsersState::usersChanged, model, &coaching::CoachHomePageViewModel::loadCounts);
    return model;
}

coaching::BulkPresetAiCreationPageViewModel *makeBulkPresetPage(RootContext &root)
{
    AppServices &app = root.app();
    coaching::BulkPresetPageServices s;
    s.confirm = [&root](const QString &message, const QString &title, const QString &noText, const QString &yesText,
                        bool yesIsDestructive) {
        return root.commonDialogs().showConfirmDialog(
            message, title,
            {DialogButton{noText, DialogButtonStyle::Plain, false},
             DialogButton{yesText, yesIsDestructive ? DialogButtonStyle::FilledDestructive : DialogButtonStyle::FilledAccent,
                          true}});
    };
    s.deletePreset = [&app](const std::string &id) { return app.presets().deletePreset(id); };
    s.showMessage = [&root](const QString &message) { root.snackbars().showMessage(message); };
    s.reportError = [&root](const QString &message) { (void)root.commonDialogs().showErrorDialog(message); };
    // The remote switch reads "none" while no language model server is configured on this device.
    s.aiConfigured = [&app] { return app.editionConfig.ALLOW_AI_ASSISTANT.value_or("none") != "none"; };
    s.aiConfiguredChanges = [](QObject *context, std::function<void()> changed) {
        remote_config::remoteConfigVersion().listen(context, [changed](int) { changed(); });
    };
    return new coaching::BulkPresetAiCreationPageViewModel(app.bulkPresetCreation(), std::move(s));
}

/// The profile editor for a coach's client; settles when it closes.
QFuture<void> openEditClientProfile(RootContext &root, const User &client)
{
    AppServices &app = root.app();
    auto held = std::make_shared<User>(client);
    auto *model = new EditProfilePageViewModel(EditProfilePageViewModel::Services{
        .user = [held]() -> User * { return held.get(); },
        .isCurrentUser = false,
        .deviceUsesLbs = [&app] { return app.settings.useLbs(); },
        .deviceUsesInch = [&app] { return app.settings.useInch(); },
        .setDeviceUsesLbs = [&app](bool lbs) { app.settings.setUseLbs(lbs); },
        .setDeviceUsesInch = [&app](bool inch) { app.settings.setUseInch(inch); },
        .pickImage = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); },
        .uploadImage = [](const QString &localPath) { return QtFuture::makeReadyFuture(localPath); },
        .saveCurrentUser = [] { return QtFuture::makeReadyFuture(); },
        .saveUser =
            [&root](const std::string &, const User &user) {
                return root.commonDialogs().showSpinnerWhile(
                    UsersState::instance().updateUser(user).then([](const User &) {}),
                    {.message = Texts::instance().app()->editProfilePage()->savingChanges()});
            },
        .showError = [&root](const QString &title, const QString &error) { (void)root.commonDialogs().showErrorDialog(error, {}, {}, title); },
        .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
    });
    return root.services().profileEditor().showEditProfileDialog(model);
}

coaching::CoachClientPageViewModel *makeCoachClientPage(RootContext &root, const CoachClientRouteArgs &args)
{
    AppServices &app = root.app();
    coaching::CoachClientPageServices s;
    s.client = ClientState::Services::live();
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isAdmin = [&app] { return app.auth().isAdmin(); };
    s.useLbs = [&app] { return app.settings.useLbs(); };
    s.useInch = [&app] { return app.settings.useInch(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.resendInvitationEmail = &functions::resendInvitationEmail;
    s.getClientInviteLink = &functions::getClientInviteLink;
    s.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.showSuccessSnackbar = [&root](const QString &message) { root.snackbars().showSuccess(message); };
    s.showErrorSnackbar = [&root](const QString &message) { root.snackbars().showError(message); };
    s.showErrorDialog = [&root](const QString &error) { (void)root.commonDialogs().showErrorDialog(error); };
    // The server checks that the caller is an administrator and the password; the password is never logged.
    s.adminLoginAs = [restart = root.restartApp()](const std::string &uid, const std::string &password) {
        return auth::adminLoginAs(uid, password, restart ? restart : std::function<void()>([] {}));
    };
    s.analyticsDashboardUrl = DeploymentSettings::fromBuild().analyticsDashboardUrl;
    s.launchUrl = [&root](const QUrl &url) { leaveRunning(&root, launchURL(url.toString().toStdString()), "Opening the analytics profile"); };
    s.editProfile = [&root](const User &user) { return openEditClientProfile(root, user); };
    s.openQuestionnaire = [&root](const std::string &uid) { root.navigator()->push(QuestionnaireRoute({}, uid)); };
    s.openScheduleEditor = [&root](const SequentialSchedule &schedule, bool initialIsEditing) {
        auto held = std::make_shared<SequentialSchedule>(schedule);
        return root.pushUntilClosed(ScheduleRoute(schedule.id.value_or(""), {.schedule = held, .initialIsEditing = initialIsEditing}));
    };
    s.pickLibrarySchedule = [&root]() -> QFuture<SchedulePtr> {
        auto chosen = std::make_shared<SchedulePtr>();
        auto route = CoachSchedulesListRoute(true);
        auto args = std::make_shared<CoachSchedulesListRouteArgs>();
        args->isSelectionDialog = true;
        args->onScheduleSelected = [&root, chosen](const Schedule &schedule) {
            *chosen = std::make_shared<SequentialSchedule>(static_cast<const SequentialSchedule &>(schedule));
            root.navigator()->pop();
        };
        route.args = args;
        return root.pushUntilClosed(route).then([chosen] { return *chosen; });
    };
    s.loadSchedule = [&app](const std::string &id) -> QFuture<SchedulePtr> {
        if (app.editionGlobals.backend != AppBackend::dataConnect)
            return QtFuture::makeReadyFuture(SchedulePtr());
        return ScheduleStatusState::instance().getScheduleStatus(id, true);
    };
    s.reportFailure = [](const std::string &message, const std::string &error) {
        log().severe(message + " " + error);
        leaveRunning(continuationAnchor(), analytics::reportCaughtException(message, error, "", true), "Reporting " + message);
    };
    s.fetchLead = &firestore::fetchLead;
    s.leadItem = {
        .markLeadAsSeen = &firestore::markLeadAsSeen,
        .getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); },
        .openClient = [&root](const User &user) { root.navigator()->push(CoachClientRoute(user.uid)); },
        .showSnackbar = [&root](const QString &message) { root.snackbars().showMessage(message); },
    };
    s.activities = clientActivitiesServices(root);
    s.upcoming = [&root](std::function<std::vector<SchedulePtr>()> schedules, const std::string &clientUid) {
        return root.services().upcomingWorkouts().services(std::move(schedules), clientUid);
    };
    s.readStatistics = [&root](const std::string &uid) {
        std::shared_ptr<statistics::ExerciseEntriesState> state = makeExerciseEntriesState(root.app(), uid);
        state->init();
        return state;
    };
    s.makeStatistics = [&root, read = s.readStatistics](const User &client,
                                                        std::shared_ptr<statistics::ExerciseEntriesState> state,
                                                        QObject *parent) -> QObject * {
        return root.services().statisticsPages().makePage(state ? std::move(state) : read(client.uid), client, parent);
    };
    s.makeChat = [&root](const std::string &uid, QObject *parent) -> QFuture<QObject *> {
        auto made = std::make_shared<QPromise<QObject *>>();
        made->start();
        QPointer<QObject> owner(parent);
        const auto answer = [made](QObject *chat) {
            made->addResult(chat);
            made->finish();
        };
        const auto make = [&root, owner, answer](const std::optional<MessageThread> &thread) {
            if (!thread || !owner)
                return answer(nullptr);
            ChatThreadRouteArgs chat;
            chat.messageThread = std::make_shared<MessageThread>(*thread);
            chat.showAppBar = false;
            QObject *page = root.services().chatPages().makeChatPage(chat);
            page->setParent(owner);
            answer(page);
        };
        QFuture<std::optional<MessageThread>> found = root.app().messageThreads().getMessageThreadForUser(uid, true);
        // A thread known already makes the chat at once, so that its messages are asked for before the page's
        // view is built rather than after it.
        if (found.isFinished() && !found.isCanceled())
            make(found.result());
        else
            whenDone(&root, found, make, [answer](const std::exception &) { answer(nullptr); });
        return made->future();
    };
    std::optional<User> given = args.user ? std::optional<User>(*args.user) : std::nullopt;
    auto *model = new coaching::CoachClientPageViewModel(std::move(given), args.userId, std::move(s));
    QObject::connect(&app.auth(), &AuthState::userChanged, model, &coaching::CoachClientPageViewModel::changed);
    QObject::connect(&app.messageThreads(), &MessageThreadState::threadsChanged, model,
                     &coaching::CoachClientPageViewModel::onThreadsChanged);
    if (WorkoutBloc *bloc = WorkoutBloc::Instance::find())
        QObject::connect(bloc, &WorkoutBloc::workoutChanged, model, &coaching::CoachClientPageViewModel::onWorkoutChanged);
    // The workout signal replays its latest state to a new listener.
    model->onWorkoutChanged();
    return model;
}

coaching::SchedulesTabLazyViewModel *makeSchedulesList(RootContext &root, const CoachSchedulesListRouteArgs &args)
{
    coaching::SchedulesLibraryServices s;
    s.fetchTemplates = &dataconnect::fetchTemplateSchedulesPaginatedDataConnect;
    s.fetchOrganization = &dataconnect::fetchOrgSchedulesPaginatedDataConnect;
    s.fetchWithoutEmbedding = &dataconnect::fetchSchedulesWithoutEmbeddingDataConnect;
    s.search = [](const std::string &query, int64_t limit, int64_t offset, bool ascending) {
        return dataconnect::searchOrgSchedulesPaginatedDataConnect(query, limit, offset, ascending);
    };
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.openScheduleEditPage = [&root](SchedulePtr schedule, bool initialIsEditing) {
        const std::string id = schedule && schedule->id ? *schedule->id : std::string();
        // The relational table reads its rows without their days: such a row would open (and save) the
        // program without them, so the page loads the whole schedule by its id instead. A new template has
        // its first phase.
        const auto none = [](const std::optional<std::vector<SchedulePhase>> &list) { return !list || list->empty(); };
        if (schedule && !id.empty() && none(schedule->phases) && none(schedule->templatePhases))
            schedule = nullptr;
        return root.pushUntilClosed(ScheduleRoute(id, {.schedule = schedule, .initialIsEditing = initialIsEditing}));
    };
    s.deleteSchedule = [](const SequentialSchedule &schedule) {
        return ScheduleStatusState::instance().deleteScheduleStatus(schedule);
    };
    s.confirmDelete = [&root](const QString &title) {
        auto *texts = Texts::instance().coaching()->schedules();
        const QList<DialogButton> buttons{DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                                          DialogButton{texts->confirmDelete(), DialogButtonStyle::FilledDestructive, true}};
        return root.commonDialogs().showConfirmDialog(texts->deleteText(), title, buttons).then([](std::optional<bool> answer) {
            return answer == true;
        });
    };
    s.showSpinnerWhile = [&root](QFuture<void> work) { return root.commonDialogs().showSpinnerWhile(std::move(work)); };
    s.showErrorDialog = [&root](const QString &error) { (void)root.commonDialogs().showErrorDialog(error); };
    s.listFeedback = &root.services().listFeedback();
    s.isAdmin = [&root] { return root.app().auth().isAdmin(); };
    // The program catalogue loads in the background while the list shows.
    leaveRunning(&root, ProgramState::instance().fetchPrograms(), "Loading the program catalogue");
    std::function<void(const SchedulePtr &)> selected;
    if (args.onScheduleSelected)
        selected = [callback = args.onScheduleSelected](const SchedulePtr &schedule) { callback(*schedule); };
    return new coaching::SchedulesTabLazyViewModel(std::move(s), args.isSelectionDialog, std::move(selected));
}

/// The workspace's frame: its drawer, its account menu and the switch to the user view.
coaching::CoachingNavigationPageViewModel *makeCoachingNavigationPage(RootContext &root)
{
    AppServices &app = root.app();
    auto *model = new coaching::CoachingNavigationPageViewModel(coaching::CoachingNavigationPageViewModel::Services{
        .user = [&app] { return app.auth().user(); },
        .organizationId =
            [] {
                const OrganizationState *organization = OrganizationState::Instance::find();
                return organization ? organization->organizationId() : std::nullopt;
            },
        .organization =
            [] {
                const OrganizationState *organization = OrganizationState::Instance::find();
                return organization ? organization->organization() : std::nullopt;
            },
        .openUserView = [&root] { root.navigator()->replaceAll({HomeRoute()}); },
        .openQuickActions = [&root] { root.services().contentSearch().showGlobalSearch(); },
        .startPage = root.services().organizationStart().makeStartPage(),
        .profileMenu = root.services().profileEditor().makeSettingsMenu(false).release(),
    });
    QObject::connect(&app.auth(), &AuthState::userChanged, model, &coaching::CoachingNavigationPageViewModel::refresh);
    if (OrganizationState *organization = OrganizationState::Instance::find()) {
        QObject::connect(organization, &OrganizationState::organizationIdChanged, model,
                         &coaching::CoachingNavigationPageViewModel::refresh);
        QObject::connect(organization, &OrganizationState::organizationChanged, model,
                         &coaching::CoachingNavigationPageViewModel::refresh);
    }
    return model;
}

} // namespace

void installCoachDashboardPages(PageCatalog &catalog, RootContext &root)
{
    addCoachWorkspacePages(catalog, [&root] {
        return coaching::CoachDashboardServices{
            .makeNavigationPage = [&root] { return makeCoachingNavigationPage(root); },
            .members = [&root] { return root.services().members().services(); },
            .makeThreadList = [&root] { return root.services().chatPages().makeThreadList(); },
            .makeHomePage = [&root] { return makeCoachHomePage(root); },
            .makeClientPage = [&root](const CoachClientRouteArgs &args) { return makeCoachClientPage(root, args); },
            .makeSchedulesList = [&root](const CoachSchedulesListRouteArgs &args) { return makeSchedulesList(root, args); },
            .contentLibraries = [&root] { return root.services().contentLibraries().services(); },
            .makeBulkPresetPage = [&root] { return makeBulkPresetPage(root); },
        };
    });
}

} // namespace movara
