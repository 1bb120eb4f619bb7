// The sign-in pages as a person uses them: the real pages and view models over the signed-in state and the
// embedded back end, driven through their fields and buttons. With MOVARA_SCREENSHOT_DIR set, the tests
// also save pictures of the states they reach (the chooser, a login error, the sign-up) at 900 and 1400.
#include "app/blocs/signed-in-fixture.h"
#include "components/pages/onboarding/landing-page.view-model.h"
#include "components/pages/onboarding/login-page.view-model.h"
#include "components/pages/onboarding/movara-landing-page.view-model.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "root/qml-registration.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace movara::onboarding {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

class SignInPages : public movara::test_support::SignedInTest {
protected:
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    std::unique_ptr<AuthSignInAccount> account;
    std::vector<std::string> routed;
    std::unique_ptr<QQuickView> view;
    std::vector<std::unique_ptr<QObject>> models;

    void SetUp() override
    {
        SignedInTest::SetUp();
        account = std::make_unique<AuthSignInAccount>(authState());
        registerQmlTypes();
    }
    void TearDown() override
    {
        // The view goes before the models it shows.
        view.reset();
        models.clear();
        SignedInTest::TearDown();
    }

    /// A page's view model that lives until the test's view has gone.
    template <typename Model, typename... Args> Model &make(Args &&...args)
    {
        models.push_back(std::make_unique<Model>(std::forward<Args>(args)...));
        return static_cast<Model &>(*models.back());
    }

    OnboardingServices services()
    {
        SignInRoutes routes;
        routes.closeTop = [this] { routed.push_back("close"); };
        routes.replaceStack = [this](const std::string &route) { routed.push_back(route); };
        routes.push = [this](const std::string &route, bool) { routed.push_back("push " + route); };
        routes.replaceTop = [this](const std::string &route, bool) { routed.push_back("replace " + route); };
        OnboardingServices made{*account, dialogs, Texts::instance(), routes, {}, true, {}, {}, {}};
        made.homePageBanner = "assets/images/gym.JPG";
        return made;
    }

    QQuickItem *show(const char *page, QObject *model, int width, int height = 860)
    {
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        configureEngine(*view->engine());
        view->setInitialProperties({{"model", QVariant::fromValue(model)}});
        view->resize(width, height);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Movara/Onboarding/") + QLatin1String(page)));
        EXPECT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->show();
        drainEvents();
        settlePane();
        return view->rootObject();
    }
    /// Waits until the landing page's pane, which is made in the background, is ready; other pages have none.
    void settlePane() const
    {
        constexpr int kLoaderReady = 1; // Loader.Ready
        QQuickItem *pane = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pane"));
        if (pane)
            EXPECT_TRUE(waitUntil([pane] { return pane->property("status").toInt() == kLoaderReady; }));
    }
    /// The visible item of that name: panes built again carry the same names.
    QQuickItem *find(const char *name) const
    {
        for (QQuickItem *item : view->rootObject()->findChildren<QQuickItem *>(QLatin1String(name)))
            if (item->isVisible() && item->window())
                return item;
        return nullptr;
    }
    void type(const char *field, const QString &text)
    {
        settlePane();
        QQuickItem *item = find(field);
        ASSERT_TRUE(item) << field;
        QMetaObject::invokeMethod(item, "edited", Q_ARG(QString, text));
    }
    void click(const char *button)
    {
        settlePane();
        QQuickItem *item = find(button);
        ASSERT_TRUE(item) << button;
        QMetaObject::invokeMethod(item, "clicked");
        drainEvents();
        settlePane();
    }
    /// The error line under a field; empty while none is shown.
    QString errorLine(const char *field) const
    {
        QQuickItem *item = find(field);
        QQuickItem *line = item ? item->findChild<QQuickItem *>("errorLine") : nullptr;
        return line && line->isVisible() ? line->property("text").toString() : QString();
    }
    QString shownText(const char *name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    /// Saves a picture of the window when pictures were asked for.
    void picture(const QString &name)
    {
        const QString dir = qEnvironmentVariable("MOVARA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        waitUntil([] { return false; }, 400); // the pane's cross-fade and the banner's loading
        view->grabWindow().save(QDir(dir).filePath(name + ".png"));
    }

    void registerOn(MovaraLandingViewModel &landing, const QString &email)
    {
        show("MovaraLandingPage.qml", &landing, 1400);
        click("signUpButton"); // the chooser's
        ASSERT_EQ(landing.view(), MovaraLandingViewModel::View::Signup);
        type("emailField", email);
        type("usernameField", "anna");
        type("passwordField", "secret-1");
        type("confirmPasswordField", "secret-1");
        click("signUpButton"); // the pane's
    }
};

TEST_F(SignInPages, TheFeatureBulletsFollowTheLanguage)
{
    auto &landing = make<MovaraLandingViewModel>(services(), false);
    const auto texts = [&landing] {
        QStringList shown;
        for (const QVariant &bullet : landing.featureBullets())
            shown << bullet.toMap().value("text").toString();
        return shown;
    };
    EXPECT_EQ(texts(), (QStringList{"Interactive workouts with video guidance", "Video submission & form review",
                                    "Detailed progress tracking & statistics"}));
    QSignalSpy changed(&landing, &MovaraLandingViewModel::textsChanged);
    movara::test_support::TextsIn french(AppLocale::fr);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(texts().value(0), "Des entraînements interactifs avec guidage vidéo");
}

TEST_F(SignInPages, RegisterSignOutThenLogInAfterAWrongPassword)
{
    {
        auto &landing = make<MovaraLandingViewModel>(services(), false);
        registerOn(landing, "anna@example.org");
        ASSERT_TRUE(waitUntil([&] { return !routed.empty(); }));
        EXPECT_EQ(routed, std::vector<std::string>{"HomeRoute"}); // a new registrant is no coach
        EXPECT_TRUE(authState().isSignedIn());
        ASSERT_TRUE(authState().user().has_value());
        EXPECT_EQ(stack.count(), 0);
    }
    movara::test_support::settled(authState().logout());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    routed.clear();

    auto &landing = make<MovaraLandingViewModel>(services(), false);
    show("MovaraLandingPage.qml", &landing, 1400);
    click("loginButton"); // the chooser's
    type("emailField", "anna@example.org");
    type("passwordField", "secret-2");
    click("loginButton"); // the pane's
    ASSERT_TRUE(waitUntil([&] { return !errorLine("passwordField").isEmpty(); }));
    // Local accounts answer an unknown address and a wrong password alike: the password field is marked.
    EXPECT_EQ(errorLine("passwordField"), "Wrong Password or Email");
    EXPECT_TRUE(errorLine("emailField").isEmpty());
    EXPECT_EQ(stack.count(), 0);
    picture("login-error-1400");
    view->resize(900, 860);
    picture("login-error-900");

    type("passwordField", "secret-1");
    click("loginButton");
    EXPECT_TRUE(errorLine("passwordField").isEmpty()); // cleared before the new attempt is checked
    ASSERT_TRUE(waitUntil([&] { return !routed.empty(); }));
    EXPECT_EQ(routed, std::vector<std::string>{"HomeRoute"});
    EXPECT_TRUE(authState().isSignedIn());
}

TEST_F(SignInPages, AnAddressTakenAlreadyMarksTheEmailField)
{
    signUpAccount("taken@example.org");
    movara::test_support::settled(authState().logout());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));

    auto &landing = make<MovaraLandingViewModel>(services(), false);
    registerOn(landing, "taken@example.org");
    ASSERT_TRUE(waitUntil([&] { return !errorLine("emailField").isEmpty(); }));
    EXPECT_EQ(errorLine("emailField"), "Email Address already in use");
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(SignInPages, FieldLimitsAreCheckedAtTheirBoundaries)
{
    auto &landing = make<MovaraLandingViewModel>(services(), true);
    show("MovaraLandingPage.qml", &landing, 1400);
    type("emailField", "anna@example.org");
    type("usernameField", "an");
    type("passwordField", "12345");
    type("confirmPasswordField", "");
    click("signUpButton");
    ASSERT_TRUE(waitUntil([&] { return !errorLine("usernameField").isEmpty(); }));
    EXPECT_EQ(errorLine("usernameField"), "Username must be at least 3 characters");
    EXPECT_EQ(errorLine("passwordField"), "Password must be at least 6 characters");
    EXPECT_EQ(errorLine("confirmPasswordField"), "Must match entered password");

    type("usernameField", "ann");
    type("passwordField", "123456");
    type("confirmPasswordField", "123456");
    click("signUpButton");
    ASSERT_TRUE(waitUntil([&] { return !routed.empty(); }));
    EXPECT_TRUE(errorLine("usernameField").isEmpty());
    EXPECT_TRUE(errorLine("passwordField").isEmpty());
    EXPECT_EQ(routed, std::vector<std::string>{"HomeRoute"});
}

TEST_F(SignInPages, InitialSignupOpensTheSignUpPaneAndGoBackShowsTheChooser)
{
    auto &landing = make<MovaraLandingViewModel>(services(), true);
    show("MovaraLandingPage.qml", &landing, 1400);
    EXPECT_TRUE(find("confirmPasswordField"));
    picture("signup-1400");
    view->resize(900, 860);
    picture("signup-900");
    click("backButton");
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Chooser);
    EXPECT_FALSE(find("confirmPasswordField"));
    EXPECT_TRUE(find("signUpButton"));
    picture("chooser-900");
    view->resize(1400, 860);
    picture("chooser-1400");
}

TEST_F(SignInPages, GoBackClearsTheLoginErrorsAndAResizeAcross992KeepsThePane)
{
    auto &landing = make<MovaraLandingViewModel>(services(), false);
    QQuickItem *page = show("MovaraLandingPage.qml", &landing, 992);
    EXPECT_FALSE(page->property("small").toBool());
    EXPECT_TRUE(find("brandingSide"));
    click("loginButton");
    type("emailField", "nobody@example.org");
    type("passwordField", "whatever");
    click("loginButton");
    ASSERT_TRUE(waitUntil([&] { return !errorLine("passwordField").isEmpty(); }));

    view->resize(991, 860);
    EXPECT_TRUE(waitUntil([&] { return page->property("small").toBool(); }));
    EXPECT_FALSE(find("brandingSide"));
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Login);
    EXPECT_EQ(errorLine("passwordField"), "Wrong Password or Email"); // the same pane, texts and all

    click("backButton");
    click("loginButton");
    EXPECT_TRUE(errorLine("passwordField").isEmpty());
    EXPECT_TRUE(shownText("generalError").isEmpty());
}

TEST_F(SignInPages, EachPaneFollowsThePagesLayoutAcrossResizes)
{
    // The panes other than the chooser are loaded by address when first shown: their layout values are
    // bindings to the page's, not values copied at loading.
    auto &landing = make<MovaraLandingViewModel>(services(), true);
    QQuickItem *page = show("MovaraLandingPage.qml", &landing, 1400);
    QQuickItem *pane = find("pane");
    ASSERT_TRUE(pane);
    const auto shown = [pane] { return pane->property("item").value<QQuickItem *>(); };
    struct Step {
        MovaraLandingViewModel::View view;
        const char *clicked; // from the pane before
        const char *field;   // one of the pane's own
    };
    const Step steps[] = {
        {MovaraLandingViewModel::View::Signup, nullptr, "confirmPasswordField"},
        {MovaraLandingViewModel::View::Chooser, "backButton", "signUpButton"},
        {MovaraLandingViewModel::View::Login, "loginButton", "passwordField"},
    };
    for (const Step &step : steps) {
        if (step.clicked)
            click(step.clicked);
        ASSERT_EQ(landing.view(), step.view) << step.field;
        ASSERT_TRUE(find(step.field)) << step.field;
        for (const int width : {1400, 900, 1400}) {
            view->resize(width, 860);
            ASSERT_TRUE(waitUntil([&] { return page->property("small").toBool() == (width < 992); })) << width;
            ASSERT_TRUE(shown()) << step.field;
            EXPECT_DOUBLE_EQ(shown()->property("availableHeight").toDouble(), width < 992 ? 860 * 0.95 : 0)
                << step.field << " at " << width;
            if (step.view == MovaraLandingViewModel::View::Signup)
                EXPECT_EQ(shown()->property("dense").toBool(), width < 992) << width;
            if (step.view == MovaraLandingViewModel::View::Chooser)
                EXPECT_EQ(shown()->property("large").toBool(), width >= 992) << width;
        }
    }
}

TEST_F(SignInPages, ASignUpPageLowerThan700IsCompact)
{
    for (const int height : {699, 700}) {
        auto &model = make<SignUpPageViewModel>(services(), false);
        show("SignUpPage.qml", &model, 900, height);
        QQuickItem *field = find("emailField");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->property("dense").toBool(), height < 700) << height;
    }
}

TEST_F(SignInPages, ALoginThatFailsInsteadOfAnsweringClosesTheSpinner)
{
    auto &model = make<LoginPageViewModel>(services(), false);
    show("LoginPage.qml", &model, 900);
    // Without its service the accounts channel fails every call instead of answering.
    authService.reset();
    type("emailField", "anna@example.org");
    type("passwordField", "secret-1");
    click("loginButton");
    ASSERT_TRUE(waitUntil([&] { return !shownText("generalError").isEmpty(); }));
    EXPECT_EQ(shownText("generalError"), "Something went wrong, please try again later!");
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(routed.empty());
}

struct ClientLandingCase {
    const char *tag;
    std::vector<AUTH_METHOD> methods;
    bool allowSkipLogin;
    std::vector<const char *> shown;
    std::vector<const char *> hidden;
};

class ClientLanding : public SignInPages, public ::testing::WithParamInterface<ClientLandingCase> {};

TEST_P(ClientLanding, ShowsTheEditionsWaysIn)
{
    const ClientLandingCase &c = GetParam();
    OnboardingServices made = services();
    made.isCoachingPlatform = false;
    made.authMethods = c.methods;
    made.allowSkipLogin = c.allowSkipLogin;
    auto &landing = make<LandingViewModel>(made, false);
    show("LandingPage.qml", &landing, 900);
    for (const char *name : c.shown)
        EXPECT_TRUE(find(name)) << name;
    for (const char *name : c.hidden)
        EXPECT_FALSE(find(name)) << name;
    picture(QStringLiteral("client-landing-") + QLatin1String(c.tag) + "-900");
    view->resize(1400, 860);
    picture(QStringLiteral("client-landing-") + QLatin1String(c.tag) + "-1400");
}

INSTANTIATE_TEST_SUITE_P(
    , ClientLanding,
    ::testing::Values(
        ClientLandingCase{"emailOnly", {AUTH_METHOD::EMAIL}, false, {"loginButton", "signUpButton", "branding"},
                          {"orContinueWith", "appleButton", "googleButton", "skipSignUpButton", "linkEmailField"}},
        ClientLandingCase{"everything",
                          {AUTH_METHOD::EMAIL, AUTH_METHOD::APPLE, AUTH_METHOD::GOOGLE, AUTH_METHOD::LINK}, true,
                          {"orContinueWith", "appleButton", "googleButton", "skipSignUpButton", "linkEmailField"}, {}},
        ClientLandingCase{"googleOnly", {AUTH_METHOD::GOOGLE}, false, {"googleButton"}, {"appleButton"}}),
    [](const ::testing::TestParamInfo<ClientLandingCase> &info) { return std::string(info.param.tag); });

TEST_F(SignInPages, AProviderButtonAsksForTheTermsThenEndsInTheProvidersMessageHere)
{
    OnboardingServices made = services();
    made.isCoachingPlatform = false;
    made.authMethods = {AUTH_METHOD::GOOGLE};
    auto &landing = make<LandingViewModel>(made, false);
    show("LandingPage.qml", &landing, 900);
    QQuickItem *google = find("googleButton");
    ASSERT_TRUE(google);
    QMetaObject::invokeMethod(google, "tapped");
    ASSERT_EQ(stack.count(), 1);
    const int terms = stack.data(stack.index(0), DialogStack::DialogIdRole).toInt();
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Terms);
    stack.close(terms, true);
    // The accounts service of this installation has no provider sheets: the provider's message, no sign-in.
    ASSERT_TRUE(waitUntil([&] {
        return stack.count() == 1 &&
               stack.data(stack.index(0), DialogStack::KindRole).value<DialogStack::Kind>() == DialogStack::Kind::Message;
    }));
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(),
              "An error occurred when signing in with google. Please try again later or contact the support");
    EXPECT_FALSE(authState().isSignedIn());
    EXPECT_TRUE(routed.empty());
}

TEST_F(SignInPages, ClientLoginAndSignUpPagesShowTheirWays)
{
    auto &login = make<LoginPageViewModel>(services(), false);
    show("LoginPage.qml", &login, 900);
    type("emailField", "anna@");
    click("loginButton");
    ASSERT_TRUE(waitUntil([&] { return !errorLine("emailField").isEmpty(); }));
    EXPECT_EQ(errorLine("emailField"), "Please enter a valid email address");
    EXPECT_EQ(errorLine("passwordField"), "This field is required");
    picture("client-login-error-900");
    view->resize(1400, 860);
    picture("client-login-error-1400");
    click("signUpHereButton");
    EXPECT_EQ(routed, std::vector<std::string>{"push SignUpRoute"});

    OnboardingServices made = services();
    made.isCoachingPlatform = false;
    auto &signUp = make<SignUpPageViewModel>(made, false);
    show("SignUpPage.qml", &signUp, 900);
    EXPECT_TRUE(find("signUpTermsLine"));
    EXPECT_FALSE(find("clientChoice"));
    picture("client-signup-900");
    view->resize(1400, 860);
    picture("client-signup-1400");
    click("goToLoginButton");
    EXPECT_EQ(routed.back(), "replace LoginRoute");
}

TEST_F(SignInPages, TheBannerIsReadJustLargeEnoughToCoverTheBrandingSide)
{
    auto &landing = make<MovaraLandingViewModel>(services(), false);
    // Wider and higher than the test's screen, so that the page's own size is the room.
    show("MovaraLandingPage.qml", &landing, 1400, 860);
    QQuickItem *banner = find("banner");
    ASSERT_TRUE(banner);
    ASSERT_TRUE(waitUntil([&] { return banner->property("status").toInt() == 1; })) << "the banner is read";
    const QSizeF side(700, 860);
    const QSizeF read(banner->implicitWidth(), banner->implicitHeight());
    EXPECT_GE(read.width(), side.width()) << "it covers the side";
    EXPECT_GE(read.height(), side.height());
    EXPECT_LE(std::min(read.width() - side.width(), read.height() - side.height()), 1) << "and no more than that";
    EXPECT_LT(read.width(), 810) << "below the picture's own width";

    OnboardingServices fromTheWeb = services();
    fromTheWeb.homePageBanner = "https://example.com/banner.jpg";
    EXPECT_FALSE(make<MovaraLandingViewModel>(fromTheWeb, false).bannerLoadSize(side).isValid())
        << "a banner whose size is not known is read whole";
}

TEST_F(SignInPages, EachLayoutMakesAndReadsOnlyWhatItShows)
{
    // The wide layout shows the mark beside the pane and no backdrop; the narrow one the mark in the pane
    // over the backdrop. Whatever a layout hides reads no picture, and the backdrop's shapes are not made.
    auto &landing = make<MovaraLandingViewModel>(services(), false);
    QQuickItem *page = show("MovaraLandingPage.qml", &landing, 1400);
    for (const int width : {1400, 900, 1400}) {
        const bool narrow = width < 992;
        view->resize(width, 860);
        ASSERT_TRUE(waitUntil([&] { return page->property("small").toBool() == narrow; })) << "at " << width;
        drainEvents();
        // What a loader lets go of goes later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int shown = 0;
        for (QQuickItem *mark : view->rootObject()->findChildren<QQuickItem *>(QStringLiteral("brandingIcon"))) {
            const bool visible = mark->isVisible();
            shown += visible ? 1 : 0;
            EXPECT_EQ(mark->property("status").toInt(), visible ? 1 : 0) << "at " << width << ", shown: " << visible;
            EXPECT_EQ(mark->implicitWidth() > 0, visible) << "at " << width << ", shown: " << visible;
        }
        EXPECT_EQ(shown, 1) << "at " << width;
        auto *backdrop = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("narrowBackdrop"));
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->property("item").value<QObject *>() != nullptr, narrow) << "at " << width;
        EXPECT_EQ(backdrop->isVisible(), narrow) << "at " << width;
    }
}

TEST_F(SignInPages, APageShownInAShownWindowMakesItsPaneAfterItsFirstFrame)
{
    // The pane fades in from nothing: in a window already on the screen, the page's first frame goes out
    // without it, and the pane follows.
    auto &landing = make<MovaraLandingViewModel>(services(), false);
    view = std::make_unique<QQuickView>();
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    configureEngine(*view->engine());
    view->resize(1400, 860);
    view->show();
    ASSERT_TRUE(waitUntil([&] { return view->isExposed(); }));
    int framesWithoutPane = 0;
    QObject::connect(view.get(), &QQuickWindow::frameSwapped, view.get(), [&] {
        if (!landing.isDrawn())
            ++framesWithoutPane;
    }, Qt::QueuedConnection);
    view->setInitialProperties({{"model", QVariant::fromValue(&landing)}});
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Movara/Onboarding/MovaraLandingPage.qml")));
    ASSERT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
    QQuickItem *pane = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pane"));
    ASSERT_TRUE(pane);
    EXPECT_FALSE(landing.isDrawn());
    EXPECT_FALSE(pane->property("item").value<QQuickItem *>());
    settlePane();
    EXPECT_TRUE(landing.isDrawn());
    EXPECT_GE(framesWithoutPane, 1);
    EXPECT_TRUE(find("signUpButton"));
}

struct CoverCase {
    const char *tag;
    QSize natural;
    QSizeF room;
    QSize expected;
};

class CoverLoadSize : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverLoadSize, ReadsNoMoreThanFillsTheRoomAndNeverMoreThanThePicture)
{
    EXPECT_EQ(SignInPageViewModel::coverLoadSize(GetParam().natural, GetParam().room), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , CoverLoadSize,
    ::testing::Values(CoverCase{"narrowerRoom", {810, 1440}, {640, 1000}, {640, 1000}},
                      CoverCase{"lowerRoom", {810, 1440}, {400, 1300}, {400, 1300}},
                      CoverCase{"fractionalRoom", {810, 1440}, {639.5, 999.2}, {640, 1000}},
                      CoverCase{"widerThanThePicture", {810, 1440}, {960, 1080}, {810, 1440}},
                      CoverCase{"asLargeAsThePicture", {810, 1440}, {810, 1440}, {810, 1440}},
                      CoverCase{"noRoom", {810, 1440}, {0, 0}, {810, 1440}},
                      CoverCase{"unknownPicture", {}, {640, 1000}, {}}),
    [](const ::testing::TestParamInfo<CoverCase> &info) { return std::string(info.param.tag); });

} // namespace
} // namespace movara::onboarding
