#include "components/pages/onboarding/auth-provider-buttons.view-model.h"
#include "components/pages/onboarding/email-signup.view-model.h"
#include "components/pages/onboarding/forgot-password.h"
#include "components/pages/onboarding/landing-page.view-model.h"
#include "components/pages/onboarding/login-form.view-model.h"
#include "components/pages/onboarding/movara-landing-page.view-model.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-completion.h"
#include "components/pages/onboarding/sign-in-errors.h"
#include "components/pages/onboarding/sign-in-page.view-model.h"
#include "components/pages/onboarding/sign-in-validators.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "sdk/auth-client.h"
#include "sdk/functions-client.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QSignalSpy>

using namespace std::chrono_literals;

namespace movara::onboarding {
namespace {

using movara::test_support::drainEvents;

const TranslationsAppLoginEn &loginTexts()
{
    return *Texts::instance().app()->login();
}

// --- The fields' checks ---------------------------------------------------------------------------------

struct FieldCase {
    const char *field;
    const char *value;
    const char *message; // "" when valid
};

class FieldCheck : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldCheck, ShowsTheFirstFailingMessage)
{
    const auto &c = GetParam();
    const QString value = QString::fromUtf8(c.value);
    const std::string field = c.field;
    QString message;
    if (field == "email")
        message = emailFieldError(value, loginTexts());
    else if (field == "username")
        message = usernameFieldError(value, loginTexts());
    else if (field == "newPassword")
        message = passwordFieldError(value, true, loginTexts());
    else if (field == "loginPassword")
        message = passwordFieldError(value, false, loginTexts());
    else
        message = confirmationFieldError(value, QStringLiteral("secret1"), loginTexts());
    EXPECT_EQ(message.toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    , FieldCheck,
    ::testing::Values(FieldCase{"email", "", "This field is required"},
                      FieldCase{"email", "anna@", "Please enter a valid email address"},
                      FieldCase{"email", "anna example.org", "Please enter a valid email address"},
                      FieldCase{"email", "anna@-example.org", "Please enter a valid email address"},
                      FieldCase{"email", "anna.b+coach@mail.example.org", ""},
                      FieldCase{"email", "anna@localhost", ""},
                      FieldCase{"username", "", "This field is required"},
                      FieldCase{"username", "ab", "Username must be at least 3 characters"},
                      FieldCase{"username", "abc", ""},
                      FieldCase{"newPassword", "", "This field is required"},
                      FieldCase{"newPassword", "12345", "Password must be at least 6 characters"},
                      FieldCase{"newPassword", "123456", ""},
                      FieldCase{"loginPassword", "1", ""},
                      FieldCase{"confirmation", "secret2", "Must match entered password"},
                      FieldCase{"confirmation", "", "Must match entered password"},
                      FieldCase{"confirmation", "secret1", ""}));

// --- What a result or a failure marks -------------------------------------------------------------------

void expectErrors(const SignInErrors &errors, const char *email, const char *password, const char *general)
{
    EXPECT_EQ(errors.email.toStdString(), email);
    EXPECT_EQ(errors.password.toStdString(), password);
    EXPECT_EQ(errors.general.toStdString(), general);
}

struct LoginResultCase {
    const char *result;
    const char *email;
    const char *password;
    const char *general;
};

class LoginResult : public ::testing::TestWithParam<LoginResultCase> {};

TEST_P(LoginResult, MarksTheFieldItIsAbout)
{
    const auto &c = GetParam();
    expectErrors(loginResultErrors(c.result, loginTexts()), c.email, c.password, c.general);
}

INSTANTIATE_TEST_SUITE_P(
    , LoginResult,
    ::testing::Values(LoginResultCase{"SUCCESS", "", "", ""},
                      LoginResultCase{"wrong-password", "", "Wrong Password or Email", ""},
                      LoginResultCase{"invalid-credential", "", "Wrong Password or Email", ""},
                      LoginResultCase{"user-not-found", "Email Address not found", "", ""},
                      LoginResultCase{"too-many-requests", "", "", "Something went wrong, please try again later!"}));

struct SignUpFailureCase {
    SignUpFailure family;
    const char *code;
    const char *email;
    const char *password;
    const char *general;
};

class SignUpFailureText : public ::testing::TestWithParam<SignUpFailureCase> {};

TEST_P(SignUpFailureText, DependsOnTheFamily)
{
    const auto &c = GetParam();
    expectErrors(signUpErrors(c.family, c.code, loginTexts()), c.email, c.password, c.general);
}

constexpr const char *kTaken = "Email Address already in use";
constexpr const char *kGeneral = "Something went wrong, please try again later!";

INSTANTIATE_TEST_SUITE_P(
    , SignUpFailureText,
    ::testing::Values(SignUpFailureCase{SignUpFailure::accounts, "email-already-in-use", kTaken, "", ""},
                      SignUpFailureCase{SignUpFailure::accounts, "already-exists", "", "", kGeneral},
                      SignUpFailureCase{SignUpFailure::accounts, "weak-password", "", "Password too weak", ""},
                      SignUpFailureCase{SignUpFailure::accounts, "invalid-email", "", "", kGeneral},
                      SignUpFailureCase{SignUpFailure::functions, "email-already-in-use", kTaken, "", ""},
                      SignUpFailureCase{SignUpFailure::functions, "already-exists", kTaken, "", ""},
                      SignUpFailureCase{SignUpFailure::functions, "weak-password", "", "Password too weak", ""},
                      SignUpFailureCase{SignUpFailure::functions, "internal", "", "", kGeneral}));

TEST(SignUpFailureFamily, ComesFromTheServiceThatRefused)
{
    const embedding::PlatformException refusal("already-exists");
    EXPECT_EQ(signUpFailureOf(AuthException(refusal)), SignUpFailure::accounts);
    EXPECT_EQ(signUpFailureOf(FunctionsException(refusal)), SignUpFailure::functions);
    EXPECT_EQ(signUpFailureOf(refusal), SignUpFailure::other);
    EXPECT_EQ(signUpFailureCode(FunctionsException(refusal)), "already-exists");
    EXPECT_EQ(signUpFailureCode(std::runtime_error("disk full")), std::nullopt);
}

// --- Where a signed-in user goes ------------------------------------------------------------------------

struct CompletionCase {
    bool shouldPop;
    std::optional<bool> isCoach; // none: no user document
    const char *expected;        // "close" or the route made the whole stack
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, ClosesThePageOrReplacesTheStack)
{
    const auto &c = GetParam();
    std::string done;
    SignInRoutes routes;
    routes.closeTop = [&] { done = "close"; };
    routes.replaceStack = [&](const std::string &route) { done = route; };
    std::optional<User> user;
    if (c.isCoach)
        user = User::create("coach@example.org", *c.isCoach, false, "u1", "coach");
    onSignupOrLoginSuccess(routes, c.shouldPop, user);
    EXPECT_EQ(done, c.expected);
}

INSTANTIATE_TEST_SUITE_P(, Completion,
                         ::testing::Values(CompletionCase{true, true, "close"},
                                           CompletionCase{false, true, "CoachingNavigationRoute"},
                                           CompletionCase{false, false, "HomeRoute"},
                                           CompletionCase{false, std::nullopt, "HomeRoute"}));

TEST(SignInLinks, OpenOnlyWebAddresses)
{
    EXPECT_TRUE(SignInPageViewModel::isWebAddress("https://example.org/terms"));
    EXPECT_TRUE(SignInPageViewModel::isWebAddress("http://example.org"));
    EXPECT_FALSE(SignInPageViewModel::isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(SignInPageViewModel::isWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(SignInPageViewModel::isWebAddress(""));
}

// --- The forms and the landing page over a scripted account ---------------------------------------------

/// An account whose calls settle when the test says so.
class ScriptedAccount : public ISignInAccount {
public:
    QFuture<std::string> login(const std::string &email, const std::string &password) override
    {
        logins.push_back(email + "/" + password);
        loginResult = std::make_shared<QPromise<std::string>>();
        loginResult->start();
        return loginResult->future();
    }
    QFuture<std::string> loginWithEmailLink(const std::string &email, const std::string &code) override
    {
        return login(email, "link " + code);
    }
    QFuture<void> signUpEmail(const std::string &email, const std::string &, const std::string &username,
                              bool) override
    {
        signUps.push_back(email + "/" + username);
        signUpResult = std::make_shared<QPromise<void>>();
        signUpResult->start();
        return signUpResult->future();
    }
    QFuture<bool> forgotPassword(const std::string &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code) override
    {
        const auto found = resetEmails.find(code);
        return QtFuture::makeReadyFuture(found == resetEmails.end() ? std::nullopt : std::optional(found->second));
    }
    QFuture<std::string> resetPassword(const std::string &code, const std::string &newPassword) override
    {
        resets.push_back(code + "/" + newPassword);
        return QtFuture::makeReadyFuture(resetAnswer);
    }
    QFuture<std::optional<bool>> requestLoginLink(const std::string &email) override
    {
        linkRequests.push_back(email);
        return QtFuture::makeReadyFuture(std::optional<bool>(true));
    }
    QFuture<std::string> loginGoogle(bool optingEmailUpdates) override
    {
        return providerCall("google", optingEmailUpdates);
    }
    QFuture<std::string> signInWithApple(bool optingEmailUpdates) override
    {
        return providerCall("apple", optingEmailUpdates);
    }
    QFuture<std::string> providerCall(const std::string &provider, bool consent)
    {
        providerLogins.push_back(provider + (consent ? "/consent" : "/no consent"));
        loginResult = std::make_shared<QPromise<std::string>>();
        loginResult->start();
        return loginResult->future();
    }
    bool isSignedIn() const override { return signedIn; }
    const std::optional<User> &user() const override { return document; }
    QFuture<std::optional<User>> getCurrentUser() override
    {
        ++userLoads;
        userLoad = std::make_shared<QPromise<std::optional<User>>>();
        userLoad->start();
        return userLoad->future();
    }

    template <typename T> static void fail(std::shared_ptr<QPromise<T>> &promise, std::exception_ptr error)
    {
        promise->setException(error);
        promise->finish();
    }

    std::vector<std::string> logins;
    std::vector<std::string> signUps;
    std::vector<std::string> providerLogins;
    std::vector<std::string> linkRequests;
    /// The address of each reset code the accounts service knows, and its answer to a new password.
    std::map<std::string, std::string> resetEmails;
    std::string resetAnswer = "SUCCESS";
    std::vector<std::string> resets;
    std::shared_ptr<QPromise<std::string>> loginResult;
    std::shared_ptr<QPromise<void>> signUpResult;
    std::shared_ptr<QPromise<std::optional<User>>> userLoad;
    int userLoads = 0;
    bool signedIn = false;
    std::optional<User> document;
};

class SignInFlow : public ::testing::Test {
protected:
    SignInFlow() : dialogs(stack, Texts::instance(), {}) {}

    OnboardingServices services()
    {
        SignInRoutes routes;
        routes.closeTop = [this] { routed.push_back("close"); };
        routes.replaceStack = [this](const std::string &route) { routed.push_back(route); };
        return {account, dialogs, Texts::instance(), routes, time.singleShot(), true, {}, {}, {}};
    }
    bool spinnerShown() const
    {
        return stack.count() > 0 &&
               stack.data(stack.index(stack.count() - 1), DialogStack::KindRole).value<DialogStack::Kind>() ==
                   DialogStack::Kind::Spinner;
    }
    void answerLogin(const std::string &result)
    {
        account.loginResult->addResult(result);
        account.loginResult->finish();
        drainEvents();
    }

    ScriptedAccount account;
    DialogStack stack;
    CommonDialogs dialogs;
    test_support::VirtualSingleShots time;
    std::vector<std::string> routed;
};

TEST_F(SignInFlow, LoginChecksTheFormOnlyAfterTheClearedErrorsWereShown)
{
    LoginFormViewModel form({account, dialogs, Texts::instance(), time.singleShot()}, true);
    form.setEmail("anna@");
    form.signIn();
    EXPECT_TRUE(form.emailError().isEmpty()); // not checked before the pause
    time.advance(100ms);
    EXPECT_EQ(form.emailError(), "Please enter a valid email address");
    EXPECT_EQ(form.passwordError(), "This field is required");
    EXPECT_TRUE(account.logins.empty());
}

TEST_F(SignInFlow, LoginResultMarksAFieldAndASecondAttemptClearsIt)
{
    LoginFormViewModel form({account, dialogs, Texts::instance(), time.singleShot()}, true);
    form.setEmail("anna@example.org");
    form.setPassword("wrong");
    form.signIn();
    time.advance(100ms);
    ASSERT_EQ(account.logins, std::vector<std::string>{"anna@example.org/wrong"});
    EXPECT_TRUE(spinnerShown());
    answerLogin("invalid-credential");
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(form.passwordError(), "Wrong Password or Email");

    form.signIn();
    EXPECT_TRUE(form.passwordError().isEmpty());
}

TEST_F(SignInFlow, ALoginThatFailsInsteadOfAnsweringClosesTheSpinnerAndSaysSo)
{
    LoginFormViewModel form({account, dialogs, Texts::instance(), time.singleShot()}, true);
    QSignalSpy signedIn(&form, &LoginFormViewModel::signedIn);
    form.setEmail("anna@example.org");
    form.setPassword("secret1");
    form.signIn();
    time.advance(100ms);
    ScriptedAccount::fail(account.loginResult, std::make_exception_ptr(std::runtime_error("channel closed")));
    drainEvents();
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(form.generalError(), kGeneral);
    EXPECT_EQ(signedIn.count(), 0);
}

TEST_F(SignInFlow, SignUpShowsCodedRefusalsInTheFormAndOtherFailuresInTheErrorDialog)
{
    EmailSignupViewModel form({account, dialogs, Texts::instance(), time.singleShot()}, true);
    form.setEmail("anna@example.org");
    form.setUsername("anna");
    form.setPassword("secret1");
    form.setConfirmPassword("secret1");

    auto refused = form.onSignUp();
    time.advance(100ms);
    ASSERT_EQ(account.signUps.size(), 1u);
    ScriptedAccount::fail(account.signUpResult,
                          std::make_exception_ptr(AuthException(embedding::PlatformException("email-already-in-use"))));
    EXPECT_FALSE(movara::test_support::settled(refused));
    EXPECT_EQ(form.emailError(), kTaken);
    EXPECT_EQ(stack.count(), 0);

    auto failed = form.onSignUp();
    time.advance(100ms);
    ScriptedAccount::fail(account.signUpResult, std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_THROW(movara::test_support::settled(failed), std::runtime_error);
    EXPECT_TRUE(form.emailError().isEmpty());
    ASSERT_EQ(stack.count(), 1); // the error dialog, the spinner gone
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Message);
}

TEST_F(SignInFlow, SignUpRefusesAnInvalidFormWithoutCallingTheService)
{
    EmailSignupViewModel form({account, dialogs, Texts::instance(), time.singleShot()}, true);
    form.setEmail("anna@example.org");
    form.setUsername("an");
    form.setPassword("secret1");
    form.setConfirmPassword("secret2");
    auto result = form.onSignUp();
    time.advance(100ms);
    EXPECT_FALSE(movara::test_support::settled(result));
    EXPECT_EQ(form.usernameError(), "Username must be at least 3 characters");
    EXPECT_EQ(form.confirmPasswordError(), "Must match entered password");
    EXPECT_TRUE(account.signUps.empty());
}

TEST_F(SignInFlow, LandingPageStartsOnTheAskedPaneAndGoingBackClearsTheLoginTexts)
{
    MovaraLandingViewModel opened(services(), true);
    EXPECT_EQ(opened.view(), MovaraLandingViewModel::View::Signup);

    MovaraLandingViewModel landing(services(), false);
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Chooser);
    landing.showLogin();
    landing.loginForm()->setEmail("anna@example.org");
    landing.loginForm()->setPassword("secret1");
    landing.loginForm()->signIn();
    time.advance(100ms);
    answerLogin("user-not-found");
    EXPECT_EQ(landing.loginForm()->emailError(), "Email Address not found");
    landing.goBack();
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Chooser);
    EXPECT_TRUE(landing.loginForm()->emailError().isEmpty());
}

// The stored language is loaded after the start page is built: the forms' checks are in the language shown.
TEST_F(SignInFlow, TheLandingFormsCheckInTheLanguageLoadedAfterThePageWasBuilt)
{
    MovaraLandingViewModel landing(services(), false);
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::de)));
    landing.signup()->signUp();
    landing.loginForm()->signIn();
    time.advance(100ms);
    const QString germanRequired = landing.signup()->emailError();
    const QString loginRequired = landing.loginForm()->emailError();
    // "I'm a Client" tells a client how they join, in the same language.
    landing.signup()->chooseClient();
    ASSERT_EQ(stack.count(), 1);
    const QString clientTitle = stack.data(stack.index(0), DialogStack::TitleRole).toString();
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)));
    EXPECT_EQ(germanRequired, "Dieses Feld ist erforderlich");
    EXPECT_EQ(loginRequired, "Dieses Feld ist erforderlich");
    EXPECT_EQ(clientTitle, "Registrierung als Klient");
    EXPECT_TRUE(account.signUps.empty());
}

TEST_F(SignInFlow, LandingCompletionLoadsAMissingUserDocumentBehindTheSpinnerThenGoesHome)
{
    MovaraLandingViewModel landing(services(), false);
    landing.showLogin();
    landing.loginForm()->setEmail("coach@example.org");
    landing.loginForm()->setPassword("secret1");
    landing.loginForm()->signIn();
    time.advance(100ms);
    account.signedIn = true;
    answerLogin("SUCCESS");
    ASSERT_EQ(account.userLoads, 1);
    EXPECT_TRUE(spinnerShown());
    EXPECT_TRUE(routed.empty());
    account.userLoad->addResult(User::create("coach@example.org", true, false, "u1", "coach"));
    account.userLoad->finish();
    drainEvents();
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(routed, std::vector<std::string>{"CoachingNavigationRoute"});
}

TEST_F(SignInFlow, LandingCompletionWithAKnownDocumentGoesHomeAtOnce)
{
    account.signedIn = true;
    account.document = User::create("anna@example.org", false, false, "u2", "anna");
    MovaraLandingViewModel landing(services(), false);
    emit landing.signup()->succeeded();
    EXPECT_EQ(account.userLoads, 0);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(routed, std::vector<std::string>{"HomeRoute"});
}

TEST_F(SignInFlow, LandingLinkPaneSignsInWithAPastedLinkAndGoesHomeByTheUserDocument)
{
    MovaraLandingViewModel landing(services(), false);
    landing.showLinkSignIn();
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Link);
    landing.setSignInLink("  movara://auth/action?mode=signIn&email=coach%40example.org&oobCode=c%2B1\n");
    landing.openSignInLink();
    drainEvents();
    EXPECT_EQ(account.logins, std::vector<std::string>{"coach@example.org/link c+1"});
    account.signedIn = true;
    answerLogin("SUCCESS");
    ASSERT_EQ(account.userLoads, 1);
    account.userLoad->addResult(User::create("coach@example.org", true, false, "u1", "coach"));
    account.userLoad->finish();
    drainEvents();
    EXPECT_EQ(routed, std::vector<std::string>{"CoachingNavigationRoute"});
    EXPECT_TRUE(landing.signInLinkError().isEmpty());
}

TEST_F(SignInFlow, APastedResetLinkLetsAnInvitedClientSetAPasswordAndSignInWithIt)
{
    account.resetEmails["r1"] = "client@example.org";
    MovaraLandingViewModel landing(services(), false);
    landing.showLinkSignIn();
    landing.setSignInLink("movara://auth/action?mode=resetPassword&oobCode=r1");
    landing.openSignInLink();
    drainEvents();
    ASSERT_EQ(landing.view(), MovaraLandingViewModel::View::ResetPassword);
    PasswordResetViewModel &form = *landing.passwordReset();
    EXPECT_EQ(form.heading(), "Choose a new password for client@example.org.");
    EXPECT_EQ(stack.count(), 0) << "the checked link leaves no dialog";

    form.setPassword("abc");
    form.setConfirmation("abc");
    form.save();
    EXPECT_EQ(form.passwordError(), "Password must be at least 6 characters");
    form.setPassword("secret1");
    form.save();
    EXPECT_EQ(form.confirmationError(), "Must match entered password");
    EXPECT_TRUE(account.resets.empty());

    form.setConfirmation("secret1");
    form.save();
    drainEvents();
    EXPECT_EQ(account.resets, std::vector<std::string>{"r1/secret1"});
    EXPECT_EQ(account.logins, std::vector<std::string>{"client@example.org/secret1"});
    account.signedIn = true;
    account.document = User::create("client@example.org", false, false, "u2", "client");
    answerLogin("SUCCESS");
    EXPECT_EQ(routed, std::vector<std::string>{"HomeRoute"});
}

struct ResetRefusalCase {
    const char *answer;
    const char *passwordError;
    const char *generalError;
    bool leavesForLogin;
};

class ResetRefusal : public SignInFlow, public ::testing::WithParamInterface<ResetRefusalCase> {};

TEST_P(ResetRefusal, IsShownWhereTheUserCanActOnIt)
{
    const auto &c = GetParam();
    account.resetEmails["r1"] = "client@example.org";
    account.resetAnswer = c.answer;
    MovaraLandingViewModel landing(services(), false);
    landing.openPasswordReset("r1");
    drainEvents();
    landing.passwordReset()->setPassword("secret1");
    landing.passwordReset()->setConfirmation("secret1");
    landing.passwordReset()->save();
    drainEvents();
    EXPECT_TRUE(account.logins.empty());
    if (c.leavesForLogin) {
        EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Login);
        ASSERT_EQ(stack.count(), 1);
        EXPECT_EQ(stack.data(stack.index(0), DialogStack::TitleRole).toString(), "Reset Link Expired");
        return;
    }
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::ResetPassword);
    EXPECT_EQ(landing.passwordReset()->passwordError(), c.passwordError);
    EXPECT_EQ(landing.passwordReset()->generalError(), c.generalError);
}

INSTANTIATE_TEST_SUITE_P(
    , ResetRefusal,
    ::testing::Values(ResetRefusalCase{"weak-password", "Password too weak", "", false},
                      ResetRefusalCase{"invalid-action-code", "", "", true},
                      ResetRefusalCase{"expired-action-code", "", "", true},
                      ResetRefusalCase{"internal", "", "The new password could not be saved. Please try again later.", false}));

TEST_F(SignInFlow, ASpentResetLinkSendsTheUserToTheLoginWhereANewOneIsAskedFor)
{
    MovaraLandingViewModel landing(services(), false);
    landing.setSignInLink("movara://auth/action?mode=resetPassword&oobCode=used");
    landing.openSignInLink();
    drainEvents();
    EXPECT_EQ(landing.view(), MovaraLandingViewModel::View::Login);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString().toStdString(),
              "This password reset link has expired or was already used. Ask for a new one with “Forgot your "
              "password?” on the login page.");
}

TEST_F(SignInFlow, TheLinkPaneMailsANewLoginLinkToTheAddressAskedFor)
{
    std::optional<QString> stored;
    OnboardingServices made = services();
    made.linkFooter.setStoredLinkEmail = [&](const std::optional<QString> &email) { stored = email; };
    MovaraLandingViewModel landing(made, false);
    landing.showLinkSignIn();
    const auto answerAddressDialog = [&](const QString &email, bool send) {
        ASSERT_EQ(stack.count(), 1);
        const QModelIndex top = stack.index(0);
        EXPECT_EQ(stack.data(top, DialogStack::TitleRole).toString(), "Email me a new login link");
        qobject_cast<ForgotPasswordViewModel *>(stack.data(top, DialogStack::BodyModelRole).value<QObject *>())->setEmail(email);
        stack.close(stack.data(top, DialogStack::DialogIdRole).toInt(), send);
        drainEvents();
    };
    landing.askForLoginLink();
    answerAddressDialog("client@example.org", false);
    EXPECT_TRUE(account.linkRequests.empty());

    landing.askForLoginLink();
    answerAddressDialog("client@", true);
    EXPECT_TRUE(account.linkRequests.empty()) << "a malformed address is refused before it is sent";
    stack.close(stack.data(stack.index(0), DialogStack::DialogIdRole).toInt(), {});
    drainEvents();

    landing.askForLoginLink();
    answerAddressDialog(" client@example.org ", true);
    EXPECT_EQ(account.linkRequests, std::vector<std::string>{"client@example.org"});
    EXPECT_EQ(stored, QString("client@example.org"));
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::TitleRole).toString(), "Sent Login Link");
}

class LandingLinkPaneRefuses : public SignInFlow, public ::testing::WithParamInterface<const char *> {};

TEST_P(LandingLinkPaneRefuses, TextsThatAreNoSignInLinkOfTheAppUnderTheFieldUntilEdited)
{
    MovaraLandingViewModel landing(services(), false);
    landing.showLinkSignIn();
    landing.setSignInLink(GetParam());
    landing.openSignInLink();
    drainEvents();
    EXPECT_TRUE(account.logins.empty());
    EXPECT_EQ(landing.signInLinkError(), "This is not a login link of the app. Please paste the whole link from your email.");
    landing.setSignInLink("movara://auth/action");
    EXPECT_TRUE(landing.signInLinkError().isEmpty());
    landing.setSignInLink(GetParam());
    landing.openSignInLink();
    landing.goBack();
    EXPECT_TRUE(landing.signInLinkError().isEmpty());
    EXPECT_TRUE(landing.signInLink().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LandingLinkPaneRefuses,
                         ::testing::Values("", "Follow this link to sign in",
                                           "https://example.org/auth/action?mode=signIn&oobCode=c1",
                                           "movara:/posts/p1?mode=signIn&oobCode=c1", "javascript:alert(1)"));

// --- The client landing page and the provider buttons --------------------------------------------------

struct EditionCase {
    const char *tag;
    std::vector<AUTH_METHOD> methods;
    bool allowSkipLogin;
    bool apple, google, providers, linkFooter;
};

class LandingEdition : public ::testing::TestWithParam<EditionCase> {};

TEST_P(LandingEdition, ShowsWhatTheEditionOffers)
{
    const EditionCase &c = GetParam();
    ScriptedAccount account;
    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), {});
    OnboardingServices services{account, dialogs, Texts::instance(), {}, {}, false, {}, {}, {}};
    services.authMethods = c.methods;
    services.allowSkipLogin = c.allowSkipLogin;
    LandingViewModel landing(services, false);
    EXPECT_EQ(landing.providers()->showsApple(), c.apple);
    EXPECT_EQ(landing.providers()->showsGoogle(), c.google);
    EXPECT_EQ(landing.hasAuthProviders(), c.providers);
    EXPECT_EQ(landing.showsEmailLinkFooter(), c.linkFooter);
    EXPECT_EQ(landing.allowSkipLogin(), c.allowSkipLogin);
}

INSTANTIATE_TEST_SUITE_P(
    , LandingEdition,
    ::testing::Values(EditionCase{"emailOnly", {AUTH_METHOD::EMAIL}, false, false, false, false, false},
                    EditionCase{"googleOnly", {AUTH_METHOD::EMAIL, AUTH_METHOD::GOOGLE}, false, false, true, true, false},
                    EditionCase{"both", {AUTH_METHOD::GOOGLE, AUTH_METHOD::APPLE}, true, true, true, true, false},
                    EditionCase{"link", {AUTH_METHOD::EMAIL, AUTH_METHOD::LINK}, false, false, false, false, true}),
    [](const ::testing::TestParamInfo<EditionCase> &info) { return std::string(info.param.tag); });

TEST(AuthProviderLayout, StandsSideBySideFrom768OfItsOwnWidth)
{
    EXPECT_FALSE(AuthProviderButtonsViewModel::isSideBySide(767));
    EXPECT_TRUE(AuthProviderButtonsViewModel::isSideBySide(768));
}

TEST(BannerSource, LoadsOwnAssetsAndWebAddressesOnly)
{
    EXPECT_EQ(SignInPageViewModel::imageSource("assets/images/gym.JPG"), QUrl("qrc:/assets/images/gym.JPG"));
    EXPECT_EQ(SignInPageViewModel::imageSource("https://cdn.example.org/b.jpg"), QUrl("https://cdn.example.org/b.jpg"));
    EXPECT_TRUE(SignInPageViewModel::imageSource("/etc/passwd").isEmpty());
    EXPECT_TRUE(SignInPageViewModel::imageSource("file:///home/a/b.jpg").isEmpty());
    EXPECT_TRUE(SignInPageViewModel::imageSource("assets/../../secret.png").isEmpty());
}

class ProviderFlow : public SignInFlow {
protected:
    DialogStack::Kind topKind() const
    {
        return stack.data(stack.index(stack.count() - 1), DialogStack::KindRole).value<DialogStack::Kind>();
    }
    QString topMessage() const { return stack.data(stack.index(stack.count() - 1), DialogStack::MessageRole).toString(); }
    int topId() const { return stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(); }
};

TEST_F(ProviderFlow, TermsComeFirstAndTheirConsentReachesTheSignIn)
{
    AuthProviderButtonsViewModel row({account, dialogs, Texts::instance(), time.singleShot()},
                                     {AUTH_METHOD::APPLE, AUTH_METHOD::GOOGLE}, true);
    row.signIn(AuthProviderButtonsViewModel::Provider::Google);
    ASSERT_EQ(topKind(), DialogStack::Kind::Terms);
    stack.close(topId(), false); // cancelled
    drainEvents();
    EXPECT_TRUE(account.providerLogins.empty());

    row.signIn(AuthProviderButtonsViewModel::Provider::Apple);
    stack.setChecked(topId(), true);
    stack.close(topId(), true);
    drainEvents();
    EXPECT_EQ(account.providerLogins, std::vector<std::string>{"apple/consent"});
    EXPECT_TRUE(spinnerShown());
}

TEST_F(ProviderFlow, WithoutTermsTheSignInRunsAtOnceWithoutConsent)
{
    AuthProviderButtonsViewModel row({account, dialogs, Texts::instance(), time.singleShot()}, {AUTH_METHOD::GOOGLE}, false);
    QSignalSpy signedIn(&row, &AuthProviderButtonsViewModel::signedIn);
    row.signIn(AuthProviderButtonsViewModel::Provider::Google);
    EXPECT_EQ(account.providerLogins, std::vector<std::string>{"google/no consent"});
    answerLogin("SUCCESS");
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(signedIn.count(), 1);
}

struct ProviderFailureCase {
    const char *tag;
    AuthProviderButtonsViewModel::Provider provider;
    bool throws;
    const char *result;
    const char *message;
};

class ProviderFailure : public ProviderFlow, public ::testing::WithParamInterface<ProviderFailureCase> {};

TEST_P(ProviderFailure, ClosesTheSpinnerAndShowsTheProvidersMessage)
{
    const ProviderFailureCase &c = GetParam();
    AuthProviderButtonsViewModel row({account, dialogs, Texts::instance(), time.singleShot()},
                                     {AUTH_METHOD::APPLE, AUTH_METHOD::GOOGLE}, false);
    QSignalSpy signedIn(&row, &AuthProviderButtonsViewModel::signedIn);
    row.signIn(c.provider);
    if (c.throws) {
        ScriptedAccount::fail(account.loginResult, std::make_exception_ptr(std::runtime_error("no network")));
        drainEvents();
    } else {
        answerLogin(c.result);
    }
    ASSERT_EQ(stack.count(), 1); // the spinner has gone
    EXPECT_EQ(topKind(), DialogStack::Kind::Message);
    EXPECT_EQ(topMessage(), c.message);
    EXPECT_EQ(signedIn.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ProviderFailure,
    ::testing::Values(
        ProviderFailureCase{"googleCancelled", AuthProviderButtonsViewModel::Provider::Google, false, "aborted",
                            "An error occurred when signing in with google. Please try again later or contact the support"},
        ProviderFailureCase{"unavailable", AuthProviderButtonsViewModel::Provider::Google, false, "operation-not-allowed",
                            "An error occurred when signing in with google. Please try again later or contact the support"},
        ProviderFailureCase{"appleErrorText", AuthProviderButtonsViewModel::Provider::Apple, false,
                            "Sign-in with Apple is not available in this installation.",
                            "An error occurred when signing in with apple. Please try again later or contact the support"},
        ProviderFailureCase{"googleThrows", AuthProviderButtonsViewModel::Provider::Google, true, "",
                            "An error occurred when signing in with google. Please try again later or contact the support"}),
    [](const ::testing::TestParamInfo<ProviderFailureCase> &info) { return std::string(info.param.tag); });

TEST_F(SignInFlow, ClientLandingButtonsOpenThePagesAndSkipGoesHomeWithoutAccount)
{
    std::vector<std::string> pushed;
    OnboardingServices made = services();
    made.routes.push = [&pushed](const std::string &route, bool shouldPop) {
        pushed.push_back(route + (shouldPop ? "/pop" : ""));
    };
    made.allowSkipLogin = true;
    account.signedIn = true;
    account.document = User::create("coach@example.org", true, false, "u1", "coach"); // a stale document
    LandingViewModel onTop(made, true);
    onTop.openLogin();
    onTop.openSignUp();
    EXPECT_EQ(pushed, (std::vector<std::string>{"LoginRoute/pop", "SignUpRoute/pop"}));
    onTop.skip();
    LandingViewModel start(made, false);
    start.skip();
    // A dialog closes; the start page goes to the client home, never the coach workspace.
    EXPECT_EQ(routed, (std::vector<std::string>{"close", "HomeRoute"}));
}

TEST_F(SignInFlow, EmailLinkFooterChecksTheAddressThenMailsTheLink)
{
    OnboardingServices made = services();
    made.authMethods = {AUTH_METHOD::EMAIL, AUTH_METHOD::LINK};
    LandingViewModel landing(made, false);
    EmailLinkLoginFooterViewModel &footer = *landing.linkFooter();
    footer.setEnteredEmail("anna@");
    footer.send();
    EXPECT_EQ(footer.emailError(), "Please enter a valid email address");
    EXPECT_TRUE(account.linkRequests.empty());
    footer.setEnteredEmail("anna@example.org");
    footer.send();
    drainEvents();
    EXPECT_EQ(account.linkRequests, std::vector<std::string>{"anna@example.org"});
    EXPECT_TRUE(footer.sentNotice().contains("anna@example.org"));
    EXPECT_TRUE(footer.showsSentNotice());
    EXPECT_EQ(stack.count(), 0);
    footer.resend();
    EXPECT_FALSE(footer.showsSentNotice());
}

} // namespace
} // namespace movara::onboarding
