#include "root/app-runtime.h"

#include "blocs/launch-url.h"
#include "components/shared/notifications/notification-status.view-model.h"

#include "api/analytics-logging.h"
#include "api/backend-clients.h"
#include "api/media-endpoints.h"
#include "blocs/preset-status.jobs.h"
#include "blocs/schedule.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "players/media-module.h"
#include "root/services/questionnaire.services.h"
#include "root/services/workout-runtime.h"
#include "root/first-pages.h"
#include "root/my-app.state.h"
#include "sdk/data-connect-hold.h"
#include "sdk/network-information.loader.h"
#include "utils/deployment-settings.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickView>

#include <cstdio>

namespace movara {

QFuture<void> StartedHolders::backfillPersonalRecords()
{
    return movara::backfillPersonalRecords();
}

QFuture<void> StartedHolders::bootstrapRepClassifierCatalog()
{
    return m_services.workout().repCatalog().bootstrap();
}

QFuture<void> StartedHolders::initializeNotifications()
{
    return m_services.notifications.initializeNotifications();
}

void StartedHolders::ensureScheduleStatusCache()
{
    if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
        schedules->ensureListening();
}

QFuture<void> StartedHolders::initializePushMessaging()
{
    return m_services.push.initializeFCM();
}

QFuture<void> StartedHolders::initRecordingUploadQueue()
{
    return m_services.workout().uploads().init();
}

QFuture<void> StartedHolders::loadRecentWorkouts(const std::string &uid)
{
    return RecentWorkoutsLoader().loadRecentWorkouts(uid);
}

QFuture<void> StartedHolders::loadUnfinishedWorkout()
{
    return WorkoutBloc::instance().loadUnfinishedWorkout();
}

QFuture<void> StartedHolders::persistUnfinishedWorkout()
{
    return WorkoutBloc::instance().persistUnfinishedWorkout();
}

AppRuntime::AppRuntime(std::unique_ptr<embedding::BinaryMessenger> messenger, const Edition &edition, QQuickView &view,
                       QQuickItem *place)
    : QObject(&view), m_messenger(std::move(messenger)), m_services(*m_messenger, edition), m_view(view),
      m_rootView(view, place, this), m_pageWarmUp(*view.engine()), m_holders(m_services),
      m_initialData(
          InitialDataLoader::Sources{
              .currentUid = [this] { return m_services.auth().uid(); },
              .started = &m_holders,
              .recentWorkouts = &m_holders,
              .workout = &m_holders,
              .correctUserSchedule = [this] { m_services.auth().correctUserSchedule(); },
          },
          this),
      m_core(*m_messenger, "movara/core"), m_amplitude(*m_messenger, "movara/amplitude_analytics"),
      m_startUp(*this, m_holders,
                StartUp::Console{.print = &AppRuntime::print, .now = [] { return QDateTime::currentMSecsSinceEpoch(); }},
                StartUp::Edition{.isCoachingPlatform = edition.isCoachingPlatform, .name = editionName(edition.id)}, this)
{
    // The network information is loaded, the relational operations asked while the root view was built go
    // out, and the initial data the start asked for is fetched, once the root view is on the screen or has
    // failed to build. Qt Multimedia comes in behind them, in the background.
    connect(&m_rootView, &RootView::drawn, this, [this](const QUrl &url) {
        if (url == RootView::kMyAppUrl) {
            NetworkInformationLoader::release();
            dataconnect::releaseOperations();
            m_initialData.release();
            writeSignedInNote();
            if (!std::exchange(m_rootDrawn, true)) {
                loadMediaModuleInBackground();
                // A user signed in later, or whose record says coach only then, gets that role's pages read.
                connect(&m_services.auth(), &AuthState::userChanged, this, &AppRuntime::warmNextPages);
            }
            warmNextPages();
        }
    });
    connect(&m_rootView, &RootView::failed, this, [this] {
        NetworkInformationLoader::release();
        dataconnect::releaseOperations();
        m_initialData.release();
        writeSignedInNote();
    });
    // The first screen shows none of the initial data (the home page's cards come after its first frame),
    // while the back end would answer its queries, the recent workouts above all, before the preferences
    // the root view waits for, and this thread would decode them before building that view.
    m_initialData.hold();
    m_services.setInitialDataLoad([this] { m_initialData.fetchNeededData(); }, [this] { m_initialData.forgetFetchedUid(); });
    m_services.kit.setLauncher([this](const QString &address) { openLink(address); });
    m_services.questionnaire.setLinkOpener([this](const QString &address) { openLink(address); });
    m_services.workout().setDialogs([this]() -> DialogStack * { return m_myApp ? m_myApp->dialogs() : nullptr; });
    NotificationStatusViewModel::install(NotificationStatusServices{
        .getNotificationStatus =
            [this] {
                return m_services.pushPlatform.getNotificationSettings().then(
                    [](PushAuthorizationStatus status) { return toNotificationStatus(status); });
            },
        .openAppSettings = [this] { return m_services.pushPlatform.openNotificationSettings(); },
        .application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()),
    });
}

AppRuntime::~AppRuntime()
{
    // A root view that never came to the screen leaves nothing held for the next runtime of the process.
    dataconnect::releaseOperations();
    NotificationStatusViewModel::install({});
    // The root view's state refers to the services; it goes first.
    delete m_myApp.data();
}

void AppRuntime::warmNextPages()
{
    const AuthState &auth = m_services.auth();
    if (auth.userId())
        m_pageWarmUp.warm(nextPages(auth.isCoach()));
}

void AppRuntime::print(const std::string &line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

QFuture<void> AppRuntime::initializeHostedServices()
{
    const HostedServiceOptions options = DeploymentSettings::fromBuild().hostedService;
    return m_core.send("initializeApp", Json{{"name", "[DEFAULT]"},
                                            {"options",
                                             {{"apiKey", options.apiKey},
                                              {"appId", options.appId},
                                              {"messagingSenderId", options.messagingSenderId},
                                              {"projectId", options.projectId},
                                              {"storageBucket", options.storageBucket}}}});
}

void AppRuntime::start()
{
    // The root view comes after the window has opened and the steps behind the splash have run, most of
    // which wait for the back end: it is compiled meanwhile, off the interface thread, and only built and
    // shown when its turn comes.
    m_rootView.prepare(RootView::kMyAppUrl);
    // The root view's first pages are loaded by their address as it is built, and which they are is known
    // once the account the process starts with is: they are read in the background meanwhile. The back
    // end's answer reaches this thread only behind the splash's first frame and the menu bar, too late for
    // the loader to be done before the build, so the pages are read ahead as the last start began, and read
    // again should this one begin otherwise. Before the first start nothing is noted, and a first start has no
    // account yet: it reads the landing page.
    const bool coaching = m_services.editionGlobals.isCoachingPlatform;
    const std::optional<bool> noted = lastStartSignedIn();
    const bool guessed = noted.value_or(false);
    m_rootView.prepareFirstPages(firstPages(guessed, coaching));
    whenDone(this, authClient().currentUser(),
             [this, noted, guessed, coaching](const std::optional<AuthUser> &user) {
                 const bool signedIn = user.has_value();
                 // Written once the first page is on the screen: the settings file is written, and synced
                 // to the disk, on this thread.
                 if (noted != signedIn)
                     m_signedInToNote = signedIn;
                 if (m_rootDrawn)
                     writeSignedInNote();
                 if (guessed != signedIn)
                     m_rootView.prepareFirstPages(firstPages(signedIn, coaching));
             },
             [](const std::exception &) {});
    // Asked before anything is shown: the views load stored media addresses from the endpoints of this run,
    // which they can only know once the endpoints have answered.
    (void)media::mediaEndpoints();
    m_startUp.main();
}

void AppRuntime::showSplash()
{
    m_rootView.showSplash();
}

void AppRuntime::attachConsole()
{
    Logger::setRootLevel(LogLevel::all);
    m_console = Logger::listen(consolePrinter());
}

void AppRuntime::setAssets()
{
    m_services.editionConfig.setAssets(m_services.editionGlobals, DeploymentSettings::fromBuild());
    configureQuestionnaireServices(m_services);
}

QFuture<void> AppRuntime::initRemoteConfig()
{
    return remote_config::initRemoteConfig(m_services.backend.remoteConfig(), m_services.editionConfig, m_remoteConfig);
}

void AppRuntime::setAnalyticsDebugging(bool enabled)
{
    analytics::setAnalyticsDebugging(enabled);
}

QFuture<void> AppRuntime::setAnalyticsDefaultParameters()
{
    return analytics::setAnalyticsDefaultParameters(editionName(m_services.editionGlobals.movaraAppId()));
}

QFuture<void> AppRuntime::initMixpanel()
{
    const std::optional<std::string> token = m_services.editionConfig.MIXPANEL_TOKEN();
    BackendClients &clients = backendClients();
    const ServiceChannel *channel = clients.productAnalytics;
    if (!token || !channel) {
        clients.productAnalytics = nullptr;
        return QtFuture::makeReadyFuture();
    }
    // The handle is set only once the client is ready; until then, and after a failure, events skip it.
    clients.productAnalytics = nullptr;
    return thenFor<void>(this, channel->send("init", Json{{"token", *token}, {"trackAutomaticEvents", true}}),
                         [channel] { backendClients().productAnalytics = channel; });
}

QFuture<std::optional<bool>> AppRuntime::buildAmplitude()
{
    const Json arguments{{"apiKey", m_services.editionConfig.AMPLITUDE_TOKEN()}, {"serverZone", "EU"}};
    return m_amplitude.call("build", arguments).then([](const Json &built) {
        return built.is_boolean() ? std::optional<bool>(built.get<bool>()) : std::nullopt;
    });
}

QFuture<void> AppRuntime::setUpPosthog()
{
    BackendClients &clients = backendClients();
    const ServiceChannel *channel = clients.sessionAnalytics;
    clients.sessionAnalytics = nullptr;
    if (!channel)
        return QtFuture::makeReadyFuture();
    // Session replay masks what users type and see: recordings must not carry their texts and images.
    const Json configuration{{"apiKey", m_services.editionConfig.POSTHOG_TOKEN()},
                             {"host", DeploymentSettings::fromBuild().posthogHost},
                             {"debug", true},
                             {"captureApplicationLifecycleEvents", true},
                             {"sessionReplay", true},
                             {"maskAllTexts", true},
                             {"maskAllImages", true},
                             {"throttleDelayMs", 1000}};
    return thenFor<void>(this, channel->send("setup", configuration),
                         [channel] { backendClients().sessionAnalytics = channel; });
}

void AppRuntime::setUpCrashReporting()
{
    const ServiceChannel *crashReporting = backendClients().crashReporting;
    if (!crashReporting)
        throw std::runtime_error("Crash reporting is not available");
    // The toolkit's errors are recorded as non-fatal.
    connect(m_view.engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            (void)analytics::reportCaughtException("Interface error", warning.toString().toStdString(), "", false);
    });
    const std::string edition = toString(m_services.editionGlobals.movaraAppId());
    leaveRunning(this, crashReporting->send("setCustomKey", Json{{"key", "isProduction"}, {"value", true}}),
                 "Setting the crash-reporting key isProduction");
    leaveRunning(this, crashReporting->send("setCustomKey", Json{{"key", "movaraId"}, {"value", edition}}),
                 "Setting the crash-reporting key movaraId");
}

QFuture<void> AppRuntime::getCurrentUser()
{
    return thenFor<void>(this, m_services.auth().getCurrentUser(), [](const std::optional<User> &) {});
}

void AppRuntime::fetchNeededData()
{
    m_initialData.fetchNeededData();
}

QFuture<void> AppRuntime::loadPreferences()
{
    AppSettings &settings = m_services.settings;
    return thenFor<void>(this, settings.loadPreferences(), [&settings] {
        (void)settings.setAppStarts(settings.appStarts() + 1);
    });
}

void AppRuntime::ensureConfigState()
{
    m_services.config().initLocale();
}

QFuture<void> AppRuntime::showRootView()
{
    auto shown = std::make_shared<QPromise<void>>();
    shown->start();
    if (!m_myApp) {
        m_myApp = new MyAppState(
            MyAppState::Services{
                .app = &m_services,
                .workout = &m_holders,
                .reminder = &m_services.notifications,
                .openLink = [this](const QString &address) { openLink(address); },
                .print = &AppRuntime::print,
                // Started again after a sign-in as another user; the root view it shows is this one.
                .restartApp = [this] { leaveRunning(this, m_startUp.startApp(), "Starting again"); },
                .application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()),
            },
            this);
    }
    auto connections = std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
    const auto settle = [shown, connections](const QString &errors) {
        disconnect(connections->first);
        disconnect(connections->second);
        if (!errors.isEmpty())
            shown->setException(std::make_exception_ptr(std::runtime_error(errors.toStdString())));
        shown->finish();
    };
    connections->first = connect(&m_rootView, &RootView::replaced, this, [settle] { settle({}); });
    connections->second = connect(&m_rootView, &RootView::failed, this, settle);
    // What the first page asks of the relational store comes after its first frame in any case (its cards
    // under the skeleton): asked now, the store would open on its worker while the frame is drawn.
    dataconnect::holdOperations();
    m_rootView.replaceWith(RootView::kMyAppUrl, {{QStringLiteral("app"), QVariant::fromValue<QObject *>(m_myApp.data())}});
    return shown->future();
}

void AppRuntime::writeSignedInNote()
{
    if (m_signedInToNote)
        noteStartSignedIn(*std::exchange(m_signedInToNote, std::nullopt));
}

void AppRuntime::openLink(const QString &address) const
{
    // Addresses come from content and other users: only web and mail links open, and only outside the App.
    (void)launchURL(address.toStdString());
}

} // namespace movara
