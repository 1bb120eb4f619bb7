#include "my-app.state.h"

#include "api/analytics-logging.h"
#include "auto_router/app-route-guards.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "blocs/auth.state.h"
#include "blocs/config.state.h"
#include "blocs/organization.state.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "root/app-page-catalog.h"
#include "root/app-route-session.h"
#include "root/families/page-families.h"
#include "root/liefcycle-event.handler.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QGuiApplication>
#include <QPromise>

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
    installPageFamilies(*m_catalog, *m_context);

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
    // A language other than the base one has its texts a turn of the event loop later, and a page made before
    // them keeps the base language's texts: the first pages wait for the language chosen.
    if (m_textsSwitch.isFinished())
        openStart();
    else
        whenDone(this, m_textsSwitch, [this](const AppLocale &) { openStart(); },
                 [this](const std::exception &) { openStart(); });
}

void MyAppState::openStart()
{
    // The start path decides where this user begins, at this moment.
    m_router->navigate(std::string(kStartPath));
    // A link the App was started with opens over that start, as one opened later does.
    if (m_services.application)
        m_router->openLaunchLink(m_services.application->arguments());
    // So does one the desktop hands the running App; those it handed over before the start (while the chosen
    // language's texts were still coming) waited for it.
    LinksClient &links = m_services.app->links;
    connect(&links, &LinksClient::linkReceived, this, [this](const QString &link) { m_router->openLink(link); });
    for (const QString &link : links.takeWaitingLinks())
        m_router->openLink(link);
}

MyAppState::~MyAppState()
{
    m_context->tearDown();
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
    m_textsSwitch = texts.setLocaleRaw(QString::fromStdString(language));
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

} // namespace movara
