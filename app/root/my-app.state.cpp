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
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "root/services/workout-log-pages.service.h"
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
    app.showKitError = [dialogs = m_commonDialogs.get()](const QString &title, const QString &message) {
        // The message is also what support receives as the error.
        dialogs->showErrorDialog(message, message, {}, title);
    };
    app.questionnaire.setDialogs(m_commonDialogs.get());
    m_signInAccount = std::make_unique<onboarding::AuthSignInAccount>(app.auth());
    m_context = std::make_unique<RootContext>(RootContext::Frame{
        .router = *m_router,
        .dialogs = m_dialogs,
        .commonDialogs = *m_commonDialogs,
        .snackbars = m_snackbars,
        .catalog = *m_catalog,
        .app = app,
        .reminder = m_services.reminder,
        .openLink = m_services.openLink,
        .print = m_services.print,
        .restartApp = m_services.restartApp,
        .dialogRoutes = [this] { return dialogRoutes(); },
    });
    installContentCards();
    installContentLinks();
    WorkoutActionsGridViewModel::installServices(workoutActionsServices(
        app, *m_commonDialogs, [this] { return m_router->navigator(); },
        [this] { return std::shared_ptr<IRoutinePageUi>(m_context->services().routinePages().makeUi()); }));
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
    routinepage::addRoutinePages(*m_catalog, [this] { return m_context->services().routinePages().pageServices(); });
    installRoutineEditorPages();
    workoutlog::addWorkoutLogPages(*m_catalog, [this] { return m_context->services().workoutLogPages().services(); });
    installSchedulePages();
    installPhaseScheduleBuilderPage();
    installProgramPages();
    installQuestionnairePages();
    WorkoutPageWiring &workoutPage = m_context->services().workoutPage();
    workoutPage.addPages(*m_catalog);
    addWorkoutPages(
        *m_catalog, [&workoutPage] { return workoutPage.makeWorkoutPage(); },
        [&workoutPage] { return workoutPage.makeWorkoutSettingsPage(); });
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
    m_context->tearDown();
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
    // The bar above the pages names the organisation of the moment.
    AppBarState &appBar = m_context->services().appBar();
    m_organizationNameConnection =
        connect(&organization, &OrganizationState::organizationChanged, &appBar, &AppBarState::refresh);
    appBar.refresh();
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

void MyAppState::installContentLinks()
{
    AppServices &app = *m_services.app;
    m_cardRoutinePageUi = m_context->services().routinePages().makeUi();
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
                return m_context->pushUntilClosed(ScheduleRoute(opening.id, {.schedule = opening.schedule,
                                                                  .isResult = opening.isResult,
                                                                  .initialIsEditing = opening.initialIsEditing}));
            },
        .openProgramPage = [this](const std::string &programId) { return m_context->pushUntilClosed(ProgramRoute({}, programId)); },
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
