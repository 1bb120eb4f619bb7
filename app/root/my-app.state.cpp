#include "root/my-app.state.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"
#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"

#include "components/pages/ability-config-page/ability-config-list.openers.h"

#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"
#include "components/shared/exercises/exercise-evolutions.component.h"

#include "api/analytics-logging.h"
#include "utils/movara-app-content.h"
#include "api/firestore/business.h"
#include "root/app-page-catalog.h"
#include "root/app-route-session.h"
#include "root/services/app-services.h"
#include "auto_router/app-route-guards.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/client-routes.h"
#include "auto_router/routed-page.h"
#include "blocs/custom-rating-prompt.h"
#include "blocs/launch-url.h"
#include "blocs/auth.state.h"
#include "blocs/progress-media.state.h"
#include "blocs/users.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/organization/product-changes.h"
#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-log-page/progress-photos.ui.h"
#include "components/pages/workout-log-page/sections/evolution-progress-overviews.h"
#include "components/pages/workout-log-page/workout-log-pages.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/uploads/download-all-recordings.view-model.h"
#include "utils/personal-records-switch.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "components/pages/onboarding/onboarding-pages.h"
#include "root/services/content-pages.services.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/content-helpers.h"
#include "blocs/presets.state.h"
#include "root/services/preset-editor.services.h"
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-pages.h"
#include "components/pages/preset-list-page/preset-list-pages.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/routine-page/routine-pages.h"
#include "components/pages/workout-page/workout-pages.h"
#include "auto_router/coach-routes.h"
#include "auto_router/evolution-graph-routes.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/dialogs/routine-page-ui.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "components/shared/rating/rating-prompt-dialogs.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "root/liefcycle-event.handler.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "root/services/workout-actions.services.h"
#include "root/services/standalone-submission.ui.h"
#include "root/services/workout-page-wiring.h"
#include "root/services/workout-runtime.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPromise>
#include <QTimer>

namespace movara {

namespace {

/// The routes where a user signs in; the sign-in page counts as left once none of them is on top.
bool isSignInRoute(const QString &routeName)
{
    return routeName == QLatin1String("LandingRoute") || routeName == QLatin1String("LoginRoute") ||
           routeName == QLatin1String("SignUpRoute");
}

} // namespace

MyAppState::MyAppState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_catalog(std::make_unique<PageCatalog>(appPageCatalog())),
      m_session(std::make_unique<AppRouteSession>(m_services.app->auth(), m_services.app->settings))
{
    AppServices &app = *m_services.app;
    m_router = new AppRouter(app.editionGlobals, app.editionConfig, *m_session, *m_catalog, this);
    m_router->addScreenObserver([](const std::string &screen) { analytics::logScreenView(screen); });
    m_commonDialogs = std::make_unique<CommonDialogs>(m_dialogs, Texts::instance(), dialogRoutes());
    m_imageEditing = std::make_unique<ImageEditing>(ImageEditing::Services{
        .dialogs = m_commonDialogs.get(), .frames = &app.mediaProcessing, .now = {}});
    app.showKitError = [dialogs = m_commonDialogs.get()](const QString &title, const QString &message) {
        // The message is also what support receives as the error.
        dialogs->showErrorDialog(message, message, {}, title);
    };
    app.questionnaire.setDialogs(m_commonDialogs.get());
    m_signInAccount = std::make_unique<onboarding::AuthSignInAccount>(app.auth());
    m_ratingDialogs = std::make_unique<KitRatingPromptDialogs>(m_dialogs, m_snackbars);
    m_ratingPrompt = std::make_unique<CustomRatingPrompt>(ratingPromptServices());
    installAppBar();
    installContentCards();
    installContentLinks();
    WorkoutActionsGridViewModel::installServices(workoutActionsServices(
        app, *m_commonDialogs, [this] { return m_router->navigator(); },
        [this] { return std::shared_ptr<IRoutinePageUi>(makeRoutinePageUi()); }));
    // The home page asks for a rating after a finished workout.
    installClientShell();
    installProfilePages();
    installDeveloperPages();
    installCoachWorkspace();
    installChatPages();
    installSetNotePage();
    installAssistantPage();
    installAssistantButtons();
    installStatisticsPages();
    installCommunityPages();
    installSupportAdminPages();
    installWorkoutGeneratorPage();
    onboarding::addOnboardingPages(*m_catalog, [this] { return onboardingServices(); });
    contentpage::addContentPages(*m_catalog, [this] {
        return contentPagesServices(*m_services.app, *m_commonDialogs, [this] { return m_router->navigator(); });
    });
    addCategoryWorkoutsPage(*m_catalog);
    presetlistpage::addPresetListPages(*m_catalog, [this] {
        return presetListServices(*m_services.app, [this] { return m_router->navigator(); });
    });
    editpresetpage::addEditExercisePresetPages(*m_catalog, [this] {
        return editExercisePresetPageServices(*m_services.app, *m_commonDialogs, m_snackbars,
                                              [this] { return m_router->navigator(); },
                                              [this](const std::optional<ExercisePreset> &) { m_router->navigator()->pop(); });
    });
    installEvolutionPages();
    routinepage::addRoutinePages(*m_catalog, [this] { return routinePageServices(); });
    installRoutineEditorPages();
    workoutlog::addWorkoutLogPages(*m_catalog, [this] { return workoutLogServices(); });
    installSchedulePages();
    installPhaseScheduleBuilderPage();
    installProgramPages();
    installQuestionnairePages();
    m_workoutPage = std::make_unique<WorkoutPageWiring>(*this, app, m_services.reminder);
    m_workoutPage->addPages(*m_catalog);
    addWorkoutPages(
        *m_catalog, [this] { return m_workoutPage->makeWorkoutPage(); },
        [this] { return m_workoutPage->makeWorkoutSettingsPage(); });
    installCardioPages();
    installFollowAlongPlayer();

    m_lifecycle = LiefcycleEventHandler::forUnfinishedWorkout(*m_services.workout, *m_services.reminder, this);
    if (m_services.application)
        m_lifecycle->observe(*m_services.application);

    // Each new value of the three subjects builds the frame again; a fresh configuration brings its own.
    QPointer<MyAppState> self(this);
    app.followConfig([self](ConfigState &config) {
        if (!self)
            return;
        connect(&config, &ConfigState::localeChanged, self, &MyAppState::build);
        connect(&config, &ConfigState::appThemeChanged, self, &MyAppState::build);
    });
    connect(&app.auth(), &AuthState::userChanged, this, &MyAppState::build);
    build();
    // The start path decides where this user begins, at this moment.
    m_router->navigate(std::string(kStartPath));
    // A link the App was started with opens over that start, as one opened later does.
    if (m_services.application)
        m_router->openLaunchLink(m_services.application->arguments());
}

MyAppState::~MyAppState()
{
    AppBarState::install(nullptr);
    ExerciseEvolutionsViewModel::installPages(nullptr);
    NewlyFulfilledEvolutionsOverviewModel::installExecuteEvolution({});
    ContentCards::current().setServices({});
    ContentLinks::current().setServices({});
    WorkoutActionsGridViewModel::installServices({});
    disconnect(m_schedulesConnection);
    m_services.app->showKitError = nullptr;
    m_services.app->questionnaire.setDialogs(nullptr);
    // The pages refer to the catalog and the session, which go after the router.
    delete m_router;
}

StackRouter *MyAppState::navigator() const
{
    return m_router->navigator();
}

void MyAppState::build()
{
    const auto print = [this](const std::string &line) {
        if (m_services.print)
            m_services.print(line);
    };
    print("[FLASH-DEBUG] LocaleStreamBuilder rebuild");
    print("[FLASH-DEBUG] ThemeStreamBuilder rebuild");
    print("[FLASH-DEBUG] UserStreamBuilder rebuild");
    const std::string language = m_services.app->config().currentLocale().languageCode;
    LocaleSettings &texts = LocaleSettings::instance();
    (void)texts.setLocaleRaw(QString::fromStdString(language));
    log().info("Called Build Of MyMaterial App " + language + " " + languageCode(texts.activeLocale()).toStdString());
    followOrganization();
}

void MyAppState::followOrganization()
{
    OrganizationState &organization = m_services.app->organization();
    disconnect(m_organizationConnection);
    m_organizationConnection =
        connect(&organization, &OrganizationState::organizationIdChanged, this, &MyAppState::followOrganization);
    disconnect(m_organizationNameConnection);
    if (m_appBar) {
        m_organizationNameConnection =
            connect(&organization, &OrganizationState::organizationChanged, m_appBar.get(), &AppBarState::refresh);
        m_appBar->refresh();
    }
    const auto id = organization.organizationId();
    const QString key = id ? QString::fromStdString(*id) : QString::fromLatin1(kDefaultFrameKey);
    if (key == m_frameKey)
        return;
    m_frameKey = key;
    // Another organisation starts afresh: no page of the one before stays, and the start path decides anew.
    if (m_router && m_router->navigator()->depth() > 0) {
        m_router->navigator()->replaceAll({});
        m_router->navigate(std::string(kStartPath));
    }
    emit frameKeyChanged();
}

DialogRoutes MyAppState::dialogRoutes()
{
    DialogRoutes routes;
    routes.openSupport = [this](const QString &error, const QString &stacktrace, const QString &subject) {
        m_router->navigator()->push(SupportRoute(error.toStdString(), stacktrace.toStdString(), subject.toStdString()));
    };
    routes.openSignIn = [this]() {
        auto left = std::make_shared<QPromise<void>>();
        left->start();
        StackRouter *navigator = m_router->navigator();
        if (!navigator->push(LandingRoute(true))) {
            left->finish();
            return left->future();
        }
        // Settles once the sign-in pages are no longer on top: signed in, or turned back.
        auto watch = std::make_shared<QMetaObject::Connection>();
        *watch = connect(navigator, &StackRouter::stackChanged, this, [navigator, left, watch] {
            if (isSignInRoute(navigator->currentRouteName()))
                return;
            disconnect(*watch);
            left->finish();
        });
        return left->future();
    };
    routes.isSignedIn = [this]() { return m_services.app->auth().isSignedIn(); };
    routes.openLink = [this](const QString &address) {
        if (m_services.openLink)
            m_services.openLink(address);
    };
    const EditionConfig &edition = m_services.app->editionConfig;
    try {
        routes.termsAddress = QString::fromStdString(edition.TOS_URL());
        routes.privacyAddress = QString::fromStdString(edition.PRIVACY_URL());
    } catch (const std::exception &error) {
        // Before the edition is configured the dialogs offer no addresses.
        log().warning(std::string("The terms and privacy addresses are not set: ") + error.what());
    }
    return routes;
}

std::unique_ptr<ProfileSettingsMenuViewModel> MyAppState::makeProfileSettingsMenu(bool showShare)
{
    AppServices &app = *m_services.app;
    return std::make_unique<ProfileSettingsMenuViewModel>(
        ProfileSettingsMenuServices{
            .hasUser = [&app] { return app.auth().hasUser(); },
            .isSignedIn = [&app] { return app.auth().isSignedIn(); },
            .openEditProfile = [this] { (void)openEditProfile(); },
            .openSupport = [this] { m_router->navigator()->push(SupportRoute()); },
            .writeReview = [this] { return m_ratingPrompt->writeReview(); },
            // The desktop has no share sheet: the text goes to the clipboard, ready to paste anywhere.
            .share =
                [this](const QString &text, const QRectF &) {
                    QGuiApplication::clipboard()->setText(text);
                    m_snackbars.showSuccess(Texts::instance().app()->aiAssistant()->messageCopied());
                },
            .shareMessage = [&app] { return QString::fromStdString(app.editionConfig.SHARE_MESSAGE()); },
            .openSettings = [this] { m_router->navigator()->push(AppSettingsRoute()); },
            .logout = [&app] { return app.auth().logout(); },
            .openLanding = [this] { m_router->navigator()->replace(LandingRoute()); },
            .dialogs = m_commonDialogs.get(),
        },
        showShare);
}

void MyAppState::installAppBar()
{
    AppServices &app = *m_services.app;
    m_appBar = std::make_unique<AppBarState>(nullptr);
    m_appBar->setTheme(&app.theme);
    m_appBar->setServices(AppBarState::Services{
        .organizationName = [&app]() -> std::optional<std::string> {
            const auto &organization = app.organization().organization();
            return organization ? organization->name : std::nullopt;
        },
        .isCoach = [&app] { return app.auth().isCoach(); },
        .isCoachingPlatform = [&app] { return app.editionGlobals.isCoachingPlatform; },
        .openDashboard = [this] { m_router->navigator()->replace(CoachingNavigationRoute()); },
        .openAllMessages = [this] { m_router->navigator()->push(ChatThreadListRoute()); },
        .tabTitles = [] { return tabLabels(getTabs()); },
    });
    AppBarState::install(m_appBar.get());
    // The account's role changes under the bar; the organisation's name is followed with the organisation.
    connect(&app.auth(), &AuthState::userChanged, m_appBar.get(), &AppBarState::refresh);
}

void MyAppState::installContentCards()
{
    // Pages are opened over the navigator of the moment: the frame replaces it on a new organisation.
    ContentCards::current().setServices(ContentCards::Services{
        .getRoutine =
            [](const std::string &id) {
                return RoutineState::instance().getRoutine(id).then([](RoutinePtr routine) {
                    return std::shared_ptr<const Routine>(std::move(routine));
                });
            },
        .getProgram = [](const std::string &id) { return ProgramState::instance().getProgram(id); },
        .getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); },
        .openRoutine =
            [this](const RoutineRecord &routine) {
                m_router->navigator()->push(RoutineRoute({.routine = routine.routine(), .routineId = routine.routine()->id}));
            },
        .openRoutineEditor =
            [this](const QString &routineId, bool isDuplicating) {
                m_router->navigator()->push(CreateRoutineRoute(routineId.toStdString(), nullptr, isDuplicating));
            },
        .openProgram =
            [this](const ProgramRecord &program) {
                m_router->navigator()->push(ProgramRoute(program.program(), program.program()->id));
            },
        .openPreset =
            [this](const PresetRecord &preset) {
                navigation::openTutorPagePreset(*m_router->navigator(), navigation::PresetTarget::of(*preset.preset()));
            },
        .openClient = [this](const QString &uid) { m_router->navigator()->push(CoachClientRoute(uid.toStdString())); },
        .pickClients = {},
    });
}

QFuture<void> MyAppState::pushUntilClosed(const PageRouteInfo &route)
{
    StackRouter *navigator = m_router->navigator();
    RoutedPage *before = navigator->top();
    if (!navigator->push(route) || navigator->top() == before || !navigator->top())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    connect(navigator->top(), &QObject::destroyed, this, [promise] { promise->finish(); });
    return promise->future();
}

void MyAppState::installContentLinks()
{
    AppServices &app = *m_services.app;
    m_cardRoutinePageUi = makeRoutinePageUi();
    // The schedule cache is replaced with each account; the lists follow the one of the moment.
    const auto followSchedules = [this] {
        disconnect(m_schedulesConnection);
        m_schedulesConnection = connect(&ScheduleStatusState::instance(), &ScheduleStatusState::schedulesChanged,
                                        &ContentLinks::current(), &ContentLinks::schedulesChanged);
        emit ContentLinks::current().schedulesChanged();
    };
    followSchedules();
    connect(&app.auth(), &AuthState::userChanged, this, followSchedules);
    ContentLinks::current().setServices(ContentLinks::Services{
        .getSchedule = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); },
        .getSchedulesForUid = [](const std::string &uid) { return ScheduleStatusState::instance().getSchedulesForUid(uid); },
        .getPreset =
            [&app](const std::string &id) {
                return app.presets().getPreset(id).then([](std::shared_ptr<ExercisePreset> preset) {
                    return std::shared_ptr<const ExercisePreset>(std::move(preset));
                });
            },
        // Lectures have no holder yet: a lecture reference shows as not found.
        .getLecture = {},
        .signedInUid = [&app] { return app.auth().uid(); },
        .isCoach = [&app] { return app.auth().isCoach(); },
        .showNotSignedInDialog = [this] { (void)m_commonDialogs->showNotSignedInDialog(); },
        .createSchedule = [](const std::optional<std::string> &uid, bool isTemplate) {
            return ScheduleStatusState::instance().createSchedule(uid, isTemplate);
        },
        // Until the program editor's naming dialog exists the user confirms the new program under its given
        // name, which the editor it opens in can change.
        .nameProgram =
            [this](const std::shared_ptr<SequentialSchedule> &schedule) {
                return m_commonDialogs
                    ->showConfirmDialog(QStringLiteral("Create the program \"%1\"?")
                                            .arg(QString::fromStdString(schedule->title.value_or(""))),
                                        Texts::instance().app()->contentPage()->createSchedule())
                    .then([](std::optional<bool> answer) { return answer == true; });
            },
        .openSchedule =
            [this](const ScheduleOpening &opening) {
                return pushUntilClosed(ScheduleRoute(opening.id, {.schedule = opening.schedule,
                                                                  .isResult = opening.isResult,
                                                                  .initialIsEditing = opening.initialIsEditing}));
            },
        .openProgramPage = [this](const std::string &programId) { return pushUntilClosed(ProgramRoute({}, programId)); },
        .openLecture = [this](const std::string &lectureId) { m_router->navigator()->push(LectureRoute(lectureId)); },
        .openCreateRoutine = [this] { m_router->navigator()->push(CreateRoutineRoute()); },
        .openGoalJourney = [this](const GoalJourney &journey) { m_router->navigator()->push(GoalJourneyGraphRoute(journey)); },
        .openJourneyStep =
            [this](const GoalJourneyItem &step) { navigation::openTutorPageItem(*m_router->navigator(), step); },
        .openEvolutionTree =
            [this](const EvolutionCategory &category, const std::shared_ptr<SequentialSchedule> &schedule,
                   std::function<QFuture<bool>(const std::string &, bool)> onEvolution) {
                m_router->navigator()->push(EvolutionTreeGraphRoute(category, schedule, std::move(onEvolution)));
            },
        .openGoalJourneyProgresses =
            [this](const std::vector<GoalJourney> &journeys) {
                m_router->navigator()->push(GoalJourneyProgressesRoute(journeys));
            },
        .makeRoutinePageState =
            [this](RoutinePageState::Options options) {
                return std::make_unique<RoutinePageState>(RoutinePageState::Services::live(*m_cardRoutinePageUi),
                                                          std::move(options));
            },
    });
}

CustomRatingPrompt::Services MyAppState::ratingPromptServices()
{
    AppServices &app = *m_services.app;
    const auto editionText = [](const WriteOnce<std::string> &value) {
        try {
            return value();
        } catch (const std::exception &error) {
            log().warning(std::string("The edition is not configured: ") + error.what());
            return std::string();
        }
    };
    static InAppReview desktopReview;
    return CustomRatingPrompt::Services{
        .settings = &app.settings,
        .dialogs = m_ratingDialogs.get(),
        .review = &desktopReview,
        .appName = editionText(app.editionConfig.APP_NAME),
        .storeLink = editionText(app.editionConfig.PLAY_STORE_LINK),
        .uid = [&app]() { return app.auth().uid(); },
        .email = [&app]() { return app.auth().user() ? app.auth().user()->email : std::nullopt; },
        .nowMs = []() { return QDateTime::currentMSecsSinceEpoch(); },
        .pushSupportTicket = [](const Json &ticket) { return firestore::pushSupportTicket(ticket).then([](const std::string &) {}); },
        .launchUrl = &launchURL,
    };
}

std::unique_ptr<RoutinePageUi> MyAppState::makeRoutinePageUi()
{
    return std::make_unique<RoutinePageUi>(*m_commonDialogs, &m_snackbars, routinePageRoutes());
}

RoutinePageUi::Routes MyAppState::routinePageRoutes()
{
    RoutinePageUi::Routes routes;
    routes.push = [this](const std::string &routeName) {
        m_router->navigator()->push(PageRouteInfo{routeName, nullptr, {}, {}, {}});
    };
    routes.replaceStack = [this](const std::vector<std::string> &routeNames) {
        std::vector<PageRouteInfo> stack;
        for (const auto &name : routeNames)
            stack.push_back(PageRouteInfo{name, nullptr, {}, {}, {}});
        m_router->navigator()->replaceAll(stack);
    };
    routes.closeTop = [this] { m_router->navigator()->pop(); };
    return routes;
}

QFuture<void> MyAppState::pushUntilLeft(const PageRouteInfo &route)
{
    auto left = std::make_shared<QPromise<void>>();
    left->start();
    StackRouter *navigator = m_router->navigator();
    const int below = navigator->depth();
    if (!navigator->push(route)) {
        left->finish();
        return left->future();
    }
    // Settles once the stack is back at the depth it had below the pushed page.
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = connect(navigator, &StackRouter::stackChanged, this, [navigator, left, watch, below] {
        if (navigator->depth() > below)
            return;
        disconnect(*watch);
        left->finish();
    });
    return left->future();
}

namespace {

/// The routine pages' conversations in the process-wide table.
class TableRoutineAssistants final : public IRoutineAssistantState {
public:
    void ensureAssistant(const std::string &id, const std::string &welcome, CallFunction call) override
    {
        AIAssistantState::instance({.instanceId = id, .welcomeMessage = welcome, .callFunction = std::move(call)});
    }
};

IRoutineAssistantState &routineAssistants()
{
    static TableRoutineAssistants assistants;
    return assistants;
}

} // namespace

SwapExerciseRoutinePageViewModel::Services MyAppState::exerciseSwapServices()
{
    AppServices &app = *m_services.app;
    SwapExerciseRoutinePageViewModel::Services swap;
    swap.fetchPresetsForAbility = [&app](const std::string &ability) { return app.presets().fetchPresetsForAbility(ability); };
    swap.makeLibrary = [this, &app](std::function<void(const ExercisePreset &)> onPick) {
        ExercisePresetListOptions options;
        options.hideAppBar = true;
        options.onPreset = [onPick = std::move(onPick)](const ExercisePreset &preset, const std::string &) { onPick(preset); };
        auto *library = new ExercisePresetListPageViewModel(presetListServices(app, [this] { return m_router->navigator(); }),
                                                            std::move(options));
        return library;
    };
    swap.applyPreset = [&app](BaseExerciseRoutine blank, const ExercisePreset &preset) {
        return content::applyPreset(app.presets(), std::make_shared<BaseExerciseRoutine>(std::move(blank)),
                                    std::make_shared<const ExercisePreset>(preset))
            .then([](const std::shared_ptr<BaseExerciseRoutine> &applied) { return *applied; });
    };
    return swap;
}

ExerciseSelectionEnvironment MyAppState::exerciseSelectionEnvironment()
{
    ExerciseSelectionEnvironment environment;
    environment.presets = &m_services.app->presets();
    environment.dialogs = &m_dialogs;
    environment.snackbars = &m_snackbars;
    environment.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
    return environment;
}

RoutinePageViewModel::Services MyAppState::routinePageServices()
{
    std::shared_ptr<IRoutinePageUi> ui = makeRoutinePageUi();
    RoutinePageViewModel::Services s;
    s.state = RoutinePageState::Services::live(*ui);
    s.ownedUi = ui;
    s.getRoutine = [](const std::string &id, bool ensureExercisesFetched) {
        return RoutineState::instance().getRoutine(id, false, ensureExercisesFetched);
    };
    s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
    s.saveRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); };
    s.getUser = [](const std::optional<std::string> &uid) { return UsersState::instance().getUser(uid); };
    s.assistant = &routineAssistants();
    s.openRoutineList = [this] { m_router->navigator()->push(RoutineListRoute()); };
    s.openRoutineEditor = [this](const RoutinePtr &routine) { return openRoutineEditor(routine, false); };
    s.openWorkoutLog = [this](const std::string &workoutId) {
        m_router->navigator()->push(WorkoutLogRoute({.workoutThreadId = workoutId}));
    };
    s.openFullPage = [this](RoutinePageState &state) {
        const auto &day = state.selectedScheduleEntry();
        m_router->navigator()->push(RoutineRoute(
            {.routine = {},
             .routineId = state.routine() ? std::optional<std::string>(state.routine()->id) : std::nullopt,
             // The full page works on the same program as the preview it was opened from.
             .programPageState = dynamic_cast<ProgramPageState *>(state.programPageState()),
             .selectedScheduleEntry = day ? std::make_shared<const ScheduleEntry>(*day) : nullptr,
             .routinePageState = &state}));
    };
    s.closePage = [this] { m_router->navigator()->pop(); };
    AppServices &app = *m_services.app;
    s.swap = exerciseSwapServices();
    s.openStatistics = [this](const std::string &presetId, const ExercisePreset &preset) {
        m_router->navigator()->push(BaseExerciseStatisticsRoute(presetId, std::make_shared<const ExercisePreset>(preset)));
    };
    s.openProgramSettings = [this](const SchedulePtr &program) {
        // Without a program of its own the day belongs to the personal program.
        const std::string id = program && program->id ? *program->id : std::string("ACADEMY_SCHEDULE_BUILDER_ID");
        m_router->navigator()->push(ScheduleRoute(id, {.schedule = program, .isResult = false, .initialIsEditing = false}));
    };
    s.openWarmupConfig = [this](const WarmupExerciseConfig &config) {
        auto answer = std::make_shared<QPromise<std::optional<WarmupExerciseConfig>>>();
        answer->start();
        auto close = std::make_shared<std::function<void()>>();
        auto *page = new SingleWarmupConfigPageState(config, [answer, close](const std::optional<WarmupExerciseConfig> &edited) {
            answer->addResult(edited);
            answer->finish();
            if (*close)
                (*close)();
        });
        // A page closed by other means answers none.
        connect(page, &QObject::destroyed, this, [answer] {
            if (answer->future().resultCount() == 0) {
                answer->addResult(std::optional<WarmupExerciseConfig>());
                answer->finish();
            }
        });
        *close = showFullScreenPage(m_dialogs, page,
                                    QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/"
                                                        "questions-components-v4/warmup-config.page/SingleWarmupConfigPage.qml")));
        return answer->future();
    };
    const auto configListServices = [&app] {
        AbilityConfigListServices services;
        services.presets = &app.presets();
        services.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
        return services;
    };
    s.openProgramConfigList = [this, configListServices](ProgramConfig &config, const SequentialSchedule &program,
                                                         RoutinePageViewModel::Services::ProgramConfigSave save,
                                                         std::vector<std::string> equipment, std::optional<std::string> focusKey) {
        openProgramConfigList(m_dialogs, config, program, std::move(save), std::move(equipment), std::move(focusKey),
                              configListServices(), Texts::instance());
    };
    s.openCombinedAbilityConfigList = [this, configListServices](std::vector<AbilityConfigGroup> &groups,
                                                                 RoutinePageViewModel::Services::AbilityGroupsSave save,
                                                                 std::vector<std::string> equipment,
                                                                 std::optional<std::string> focusKey) {
        openCombinedAbilityConfigList(m_dialogs, groups, std::move(save), std::move(equipment), std::move(focusKey),
                                      configListServices(), Texts::instance());
    };
    s.openSwapProgramExercise = [this](const ProgramAbility &ability, std::vector<std::string> equipment,
                                       const std::string &variantKey, const SchedulePtr &program) {
        using Swapped = RoutinePageViewModel::Services::SwappedProgramAbility;
        auto answer = std::make_shared<QPromise<std::optional<Swapped>>>();
        answer->start();
        const QString scope = program ? swapProgramScopeTitle(ability, variantKey, *program, Texts::instance()) : QString();
        auto *page = new SwapProgramExercisePageViewModel(
            ability, std::make_shared<std::vector<std::string>>(std::move(equipment)), variantKey, scope,
            [answer](const ProgramAbility &edited, const std::vector<std::string> &chosen) {
                answer->addResult(std::optional<Swapped>(Swapped{edited, chosen}));
            },
            exerciseSelectionEnvironment(), Texts::instance());
        // Leaving without Apply answers none; after Apply the first answer stands.
        connect(page, &QObject::destroyed, this, [answer] {
            if (answer->future().resultCount() == 0)
                answer->addResult(std::optional<Swapped>());
            answer->finish();
        });
        showSwapProgramExercisePage(m_dialogs, page);
        return answer->future();
    };
    s.openSwapAbilityExercise = [this](const std::vector<AbilityConfig> &configs, std::vector<std::string> equipment,
                                       RoutinePageViewModel::Services::AbilitySwapApply onApply) {
        auto close = std::make_shared<std::function<void()>>();
        auto *page = new SwapAbilityExercisePageViewModel(
            configs, std::make_shared<std::vector<std::string>>(std::move(equipment)),
            [onApply, close](const std::vector<AbilityConfig> &edited, const std::vector<std::string> &chosen) {
                onApply(edited, chosen, [close] {
                    if (*close)
                        (*close)();
                });
            },
            exerciseSelectionEnvironment(), Texts::instance());
        *close = showSwapAbilityExercisePage(m_dialogs, page);
    };
    return s;
}

WorkoutLogViewModel::Services MyAppState::workoutLogServices()
{
    static VideosFolderGallery gallery;
    WorkoutLogViewModel::Services s;
    s.getWorkout = [](const std::string &id) { return WorkoutThreadState::instance().getWorkout(id); };
    s.loadWorkoutExercises = [](const WorkoutThread &thread) {
        return WorkoutThreadState::instance().loadWorkoutExercises(thread);
    };
    s.deleteWorkoutThread = [](const WorkoutThread &thread) {
        return WorkoutThreadState::instance().deleteWorkoutThread(thread);
    };
    s.cachedThread = [](const std::string &id) { return WorkoutThreadState::instance().cached(id); };
    s.watchCachedThreads = [](QObject *context, std::function<void()> changed) {
        QObject::connect(&WorkoutThreadState::instance(), &WorkoutThreadState::workoutThreadsChanged, context,
                         std::move(changed));
    };
    s.continueWorkout = [](const WorkoutThread &thread) { return WorkoutBloc::instance().continueWorkout(thread); };
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.signedInUid = [] { return AuthState::instance().uid(); };
    s.hasCoach = [] {
        const AuthState &auth = AuthState::instance();
        return auth.user() && auth.user()->coachUid.has_value();
    };
    s.personalRecordsShown = kPersonalRecordsShown;
    s.uploadQueue = &m_services.app->workout().uploadProgress();
    s.openRoutine = [this](const std::string &routineId) {
        m_router->navigator()->push(RoutineRoute({.routine = {}, .routineId = routineId}));
    };
    s.openWorkout = [this] { m_router->navigator()->push(WorkoutRoute()); };
    s.openCoachClient = [this](const std::string &uid) { m_router->navigator()->push(CoachClientRoute(uid)); };
    s.closePage = [this] { m_router->navigator()->pop(); };
    s.showNoteDialog = [this](WorkoutTextFieldsViewModel *fields) {
        DialogStack::Request request;
        request.kind = DialogStack::Kind::Custom;
        request.title = QString::fromStdString(services::text("app.workoutLogPage.workoutNote"));
        request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutLogPage/parts/WorkoutLogNoteBody.qml"));
        request.bodyModel = fields;
        (void)m_dialogs.show(std::move(request));
    };
    auto photosUi = std::make_shared<KitProgressPhotosUi>(*m_commonDialogs, m_services.app->filePicker);
    s.makeProgressPhotos = [photosUi](const std::string &workoutId, const std::optional<std::string> &name, QObject *parent) {
        return new ProgressPhotosViewModel({.state = &ProgressMediaState::instance(), .ui = photosUi,
                                            .signedInUid = [] { return AuthState::instance().uid(); }},
                                           workoutId, name, parent);
    };
    s.dialogs = m_commonDialogs.get();
    s.gallery = &gallery;
    s.router = m_router->navigator();
    return s;
}

onboarding::OnboardingServices MyAppState::onboardingServices()
{
    const auto signInRoute = [](const std::string &routeName, bool shouldPop) -> PageRouteInfo {
        if (routeName == LoginRoute::kName)
            return LoginRoute(shouldPop);
        if (routeName == LandingRoute::kName)
            return LandingRoute(shouldPop);
        return SignUpRoute(shouldPop);
    };
    onboarding::SignInRoutes routes;
    routes.closeTop = [this] { m_router->navigator()->pop(); };
    routes.replaceStack = [this](const std::string &routeName) {
        m_router->navigator()->replaceAll({PageRouteInfo{routeName, nullptr, {}, {}, {}}});
    };
    routes.push = [this, signInRoute](const std::string &routeName, bool shouldPop) {
        m_router->navigator()->push(signInRoute(routeName, shouldPop));
    };
    routes.replaceTop = [this, signInRoute](const std::string &routeName, bool shouldPop) {
        m_router->navigator()->replace(signInRoute(routeName, shouldPop));
    };
    const DialogRoutes links = dialogRoutes();
    onboarding::OnboardingServices services{*m_signInAccount,
                                            *m_commonDialogs,
                                            Texts::instance(),
                                            std::move(routes),
                                            {},
                                            m_services.app->editionGlobals.isCoachingPlatform,
                                            links.openLink,
                                            links.termsAddress,
                                            links.privacyAddress};
    services.homePageBanner = QString::fromStdString(m_services.app->theme.appTheme().homePageBanner);
    services.reportPresentLandingPage = &analytics::logPresentLandingPage;
    services.startQuestionnaireFromLanding = [this] {
        m_router->navigator()->push(QuestionnaireRoute(std::nullopt, std::nullopt, true));
    };
    AppServices &app = *m_services.app;
    services.linkFooter = {
        .storedLinkEmail = [&app]() -> std::optional<QString> {
            const auto &stored = app.settings.loginLinkEmail();
            return stored ? std::optional<QString>(QString::fromStdString(*stored)) : std::nullopt;
        },
        .setStoredLinkEmail = [&app](const std::optional<QString> &email) {
            (void)app.settings.setLoginLinkEmail(email ? std::optional<std::string>(email->toStdString()) : std::nullopt);
        },
        .requireAgreeTerms = [] { return services::requireAgreeTerms(); },
        .userAgreedToTerms = [&app]() -> std::optional<bool> {
            const std::optional<User> &user = app.auth().user();
            return user ? user->agreedToTerms : std::nullopt;
        },
        .deviceAgreedToTerms = [&app] { return app.settings.agreedToTerms(); },
        .setDeviceAgreedToTerms = [&app](bool agreed) { (void)app.settings.setAgreedToTerms(agreed); },
        .logEmailSubmitted = &analytics::logEmailSubmitted,
        .watchSignIn = [&app](QObject *receiver, std::function<void()> changed) {
            QObject::connect(&app.auth(), &AuthState::uidChanged, receiver, changed);
        },
    };
    const EditionGlobals &globals = m_services.app->editionGlobals;
    const PartnerOnboardingContent partner =
        getPartnerOnboardingContent(globals.movaraAppId.isSet() ? globals.movaraAppId() : MovaraAppId::MOVARA);
    services.partnerLearnMoreAddress = QString::fromStdString(partner.learnMoreAddress);
    services.partnerExerciseImage = QString::fromStdString(partner.exerciseImage);
    for (const std::string &bullet :
         getMovaraProgramValues(globals.movaraAppId.isSet() ? globals.movaraAppId() : MovaraAppId::MOVARA).landingBullets)
        services.landingBullets.append(QString::fromStdString(bullet));
    const EditionConfig &edition = m_services.app->editionConfig;
    try {
        services.authMethods = edition.AUTH_METHODS();
        services.allowSkipLogin = edition.ALLOW_SKIP_LOGIN();
    } catch (const std::exception &error) {
        // Before the edition is configured the pages offer e-mail only and no skipping.
        log().warning(std::string("The sign-in methods are not set: ") + error.what());
    }
    return services;
}

} // namespace movara
