// The sign-in link footer: the terms agreement, the address check, the request and its failures, the address
// kept on the device across a restart, and the landing footer once someone is signed in.
#include "../../../auto_router/router-fixture.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/onboarding/email-link-login-footer.view-model.h"
#include "components/pages/onboarding/password-reset.view-model.h"
#include "components/pages/onboarding/onboarding-pages.h"
#include "components/pages/onboarding/ravelin-landing-page.view-model.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "models/user.model.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

namespace movara::onboarding {
namespace {

/// An account whose link requests the test settles by hand, and whose sign-in it switches.
class LinkFooterAccount : public ISignInAccount {
public:
    QFuture<std::string> login(const std::string &, const std::string &) override { return QtFuture::makeReadyFuture(std::string()); }
    QFuture<std::string> loginWithEmailLink(const std::string &email, const std::string &code) override
    {
        linkSignIns.push_back(email + "/" + code);
        return QtFuture::makeReadyFuture(linkAnswer);
    }
    QFuture<void> signUpEmail(const std::string &, const std::string &, const std::string &, bool) override
    {
        return QtFuture::makeReadyFuture();
    }
    QFuture<bool> forgotPassword(const std::string &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<std::optional<std::string>> passwordResetEmail(const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::optional<std::string>());
    }
    QFuture<std::string> resetPassword(const std::string &, const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::string("invalid-action-code"));
    }
    QFuture<std::optional<bool>> requestLoginLink(const std::string &email) override
    {
        requests.push_back(email);
        pending = std::make_shared<QPromise<std::optional<bool>>>();
        pending->start();
        return pending->future();
    }
    QFuture<std::string> loginGoogle(bool) override { return QtFuture::makeReadyFuture(std::string()); }
    QFuture<std::string> signInWithApple(bool) override { return QtFuture::makeReadyFuture(std::string()); }
    bool isSignedIn() const override { return signedIn; }
    const std::optional<User> &user() const override { return document; }
    QFuture<std::optional<User>> getCurrentUser() override { return QtFuture::makeReadyFuture(document); }

    std::vector<std::string> requests;
    std::shared_ptr<QPromise<std::optional<bool>>> pending;
    std::vector<std::string> linkSignIns;
    std::string linkAnswer = "SUCCESS";
    bool signedIn = false;
    std::optional<User> document;
};

/// The device's preferences and the user stream as the footer sees them.
class LinkFooterTest : public testing::Test {
protected:
    LinkFooterAccount account;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    test_support::VirtualSingleShots time;
    bool requireTerms = true;
    std::optional<bool> userAgreed;
    std::optional<bool> deviceAgreed;
    std::optional<QString> storedEmail;
    int submittedEvents = 0;
    std::vector<std::string> routed;
    std::function<void()> userChanged;
    OnboardingServices made{account, dialogs, Texts::instance(), {}, time.singleShot(), false, {}, {}, {}};

    LinkFooterTest()
    {
        made.routes.push = [this](const std::string &route, bool) { routed.push_back(route); };
        made.routes.replaceStack = [this](const std::string &route) { routed.push_back("whole stack " + route); };
        made.routes.replaceTop = [this](const std::string &route, bool) { routed.push_back("top " + route); };
        made.startQuestionnaireFromLanding = [this] { routed.push_back("QuestionnaireRoute fromLanding"); };
        made.reportPresentLandingPage = [this] { routed.push_back("Present Landing Page"); };
        made.landingBullets = [] {
            return QStringList{"Tailored to your Goals and current Level", "Using your available Equipment"};
        };
        made.linkFooter = {
            .storedLinkEmail = [this] { return storedEmail; },
            .setStoredLinkEmail = [this](const std::optional<QString> &email) { storedEmail = email; },
            .requireAgreeTerms = [this] { return requireTerms; },
            .userAgreedToTerms = [this] { return userAgreed; },
            .deviceAgreedToTerms = [this] { return deviceAgreed.value_or(false); },
            .setDeviceAgreedToTerms = [this](bool agreed) { deviceAgreed = agreed; },
            .logEmailSubmitted = [this] { ++submittedEvents; },
            .watchSignIn = [this](QObject *, std::function<void()> changed) { userChanged = std::move(changed); },
        };
    }

    std::unique_ptr<EmailLinkLoginFooterViewModel> footer() { return std::make_unique<EmailLinkLoginFooterViewModel>(made); }

    void answerRequest()
    {
        account.pending->addResult(std::optional<bool>(true));
        account.pending->finish();
        test_support::drainEvents();
    }
    void failRequest(const std::string &code)
    {
        account.pending->setException(std::make_exception_ptr(embedding::PlatformException(code, std::string("no"))));
        account.pending->finish();
        test_support::drainEvents();
    }
    std::vector<std::string> dialogTitles(int role = DialogStack::TitleRole) const
    {
        std::vector<std::string> titles;
        for (int row = 0; row < stack.rowCount(); ++row)
            if (stack.data(stack.index(row), DialogStack::KindRole).value<DialogStack::Kind>() != DialogStack::Kind::Spinner)
                titles.push_back(stack.data(stack.index(row), role).toString().toStdString());
        return titles;
    }
};

TEST_F(LinkFooterTest, WithoutTheAgreementNothingIsSentUntilTheBoxIsTicked)
{
    auto view = footer();
    EXPECT_TRUE(view->requiresAgreement());
    EXPECT_TRUE(view->termsText().startsWith("I agree to the "));
    view->setEnteredEmail("ann@example.com");
    view->send();
    EXPECT_TRUE(view->showTosError());
    EXPECT_TRUE(account.requests.empty());

    view->setAgreed(true);
    EXPECT_EQ(deviceAgreed, true) << "\"AGREED_TO_TERMS\" is stored";
    EXPECT_FALSE(view->showTosError());
    view->send();
    EXPECT_EQ(account.requests, std::vector<std::string>{"ann@example.com"});

    // The user record that says no outweighs the device's yes.
    userAgreed = false;
    auto refusing = footer();
    refusing->setEnteredEmail("ann@example.com");
    refusing->send();
    EXPECT_TRUE(refusing->showTosError());
    EXPECT_FALSE(refusing->agreedToTerms());
}

TEST_F(LinkFooterTest, WithTheSwitchOffThePassiveLineShowsAndAnyValidAddressIsSent)
{
    requireTerms = false;
    auto view = footer();
    EXPECT_FALSE(view->requiresAgreement());
    EXPECT_TRUE(view->termsText().startsWith("By continuing you agree to the "));
    view->setEnteredEmail("ann@example.com");
    view->send();
    EXPECT_EQ(account.requests.size(), 1u);
    EXPECT_FALSE(deviceAgreed.has_value()) << "no agreement is stored";
}

struct LinkAddressCase {
    const char *tag;
    const char *entered;
    const char *error;
};

class LinkFooterAddress : public LinkFooterTest, public testing::WithParamInterface<LinkAddressCase> {};

TEST_P(LinkFooterAddress, AnAddressThatFailsItsCheckIsNeverSent)
{
    requireTerms = false;
    auto view = footer();
    view->setEnteredEmail(GetParam().entered);
    view->send();
    EXPECT_EQ(view->emailError(), GetParam().error);
    EXPECT_TRUE(account.requests.empty());
    EXPECT_FALSE(view->showsSentNotice());
}

INSTANTIATE_TEST_SUITE_P(, LinkFooterAddress,
                         testing::Values(LinkAddressCase{"empty", "", "Please enter your VARESCO Email Address"},
                                         LinkAddressCase{"blank", "   ", "Please enter your VARESCO Email Address"},
                                         LinkAddressCase{"noAt", "abc", "Please enter a valid email address"}),
                         [](const testing::TestParamInfo<LinkAddressCase> &info) { return info.param.tag; });

TEST_F(LinkFooterTest, ASentLinkIsNoticedStoredAndSurvivesARestartUntilResent)
{
    requireTerms = false;
    auto view = footer();
    view->setEnteredEmail("o'hara@example.org");
    view->send();
    EXPECT_FALSE(view->showsSentNotice()) << "nothing changes before the answer";
    answerRequest();
    EXPECT_TRUE(view->showsSentNotice());
    EXPECT_EQ(view->sentNotice(), "An Email has been sent to o'hara@example.org. Click the link inside the email to login.");
    EXPECT_EQ(storedEmail, QString("o'hara@example.org"));
    EXPECT_EQ(submittedEvents, 1);
    EXPECT_TRUE(view->enteredEmail().isEmpty());
    EXPECT_TRUE(dialogTitles().empty());

    auto restarted = footer();
    EXPECT_TRUE(restarted->showsSentNotice());
    EXPECT_TRUE(restarted->sentNotice().contains("o'hara@example.org"));
    restarted->resend();
    EXPECT_FALSE(storedEmail.has_value());
    EXPECT_FALSE(restarted->showsSentNotice());
    EXPECT_TRUE(restarted->enteredEmail().isEmpty());
}

TEST_F(LinkFooterTest, TheMailsLinkPastedUnderTheNoticeSignsIn)
{
    requireTerms = false;
    storedEmail = QString("anna@example.org");
    auto view = footer();
    ASSERT_TRUE(view->showsSentNotice());
    PastedSignInLink *pasted = view->pastedLink();
    pasted->setLink("https://example.org/somewhere-else");
    pasted->open();
    EXPECT_EQ(pasted->error(), "This is not a login link of the app. Please paste the whole link from your email.");
    EXPECT_TRUE(account.linkSignIns.empty());

    pasted->setLink("movara://auth/action?mode=signIn&oobCode=c1");
    EXPECT_TRUE(pasted->error().isEmpty());
    pasted->open();
    test_support::drainEvents();
    EXPECT_EQ(account.linkSignIns, std::vector<std::string>{"anna@example.org/c1"}) << "the address the link went to";
    view->resend();
    EXPECT_TRUE(pasted->link().isEmpty());
}

struct LinkFailureCase {
    const char *tag;
    const char *code;
    const char *title;
};

class LinkFooterFailure : public LinkFooterTest, public testing::WithParamInterface<LinkFailureCase> {};

TEST_P(LinkFooterFailure, ARejectionShowsItsDialogAndKeepsTheStoredAddressAndTheForm)
{
    requireTerms = false;
    auto view = footer();
    // An address from an earlier request, which only a success may replace.
    storedEmail = QString("before@example.org");
    view->setEnteredEmail("ann@example.com");
    view->send();
    failRequest(GetParam().code);
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{GetParam().title});
    EXPECT_EQ(storedEmail, QString("before@example.org"));
    EXPECT_FALSE(view->showsSentNotice());
    EXPECT_EQ(view->enteredEmail(), "ann@example.com");
    EXPECT_EQ(submittedEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(, LinkFooterFailure,
                         testing::Values(LinkFailureCase{"invalidArgument", "invalid-argument", "Invalid email address"},
                                         LinkFailureCase{"internal", "internal", "Sending login email failed"}),
                         [](const testing::TestParamInfo<LinkFailureCase> &info) { return info.param.tag; });

TEST_F(LinkFooterTest, SigningInShowsTheLandingFooterAndSigningOutTheNoticeAgain)
{
    storedEmail = QString("ann@example.com");
    auto view = footer();
    ASSERT_TRUE(userChanged);
    EXPECT_TRUE(view->showsSentNotice());
    account.signedIn = true;
    userChanged();
    EXPECT_TRUE(view->isSignedIn());
    EXPECT_FALSE(view->showsSentNotice());
    view->startQuestionnaire();
    EXPECT_EQ(routed, std::vector<std::string>{"QuestionnaireRoute fromLanding"});
    EXPECT_EQ(storedEmail, QString("ann@example.com")) << "a sign-in keeps the stored address";
    account.signedIn = false;
    userChanged();
    EXPECT_TRUE(view->showsSentNotice());
}

TEST_F(LinkFooterTest, TheLandingPageListsTheBulletsReportsItselfOnceAndLeadsIn)
{
    {
        RavelinLandingViewModel page(made);
        EXPECT_EQ(page.bullets(), made.landingBullets());
        EXPECT_FALSE(page.isSignedIn());
        page.startQuestionnaire();
        page.openLogin();
    }
    EXPECT_EQ(routed, (std::vector<std::string>{"Present Landing Page", "QuestionnaireRoute fromLanding", "LandingRoute"}));
    account.signedIn = true;
    RavelinLandingViewModel signedIn(made);
    EXPECT_TRUE(signedIn.isSignedIn());
}

TEST_F(LinkFooterTest, TheGetStartedRouteShowsTheLandingPageInPlaceOfItsStandIn)
{
    PageCatalog catalog = test_support::standInCatalog();
    addOnboardingPages(catalog, [this] { return made; });
    RouteData data;
    data.route = RavelinLandingRoute();
    const PageSpec spec = catalog.build(data);
    EXPECT_EQ(spec.url.toString(), "qrc:/qt/qml/Movara/Onboarding/RavelinLandingPage.qml");
    std::unique_ptr<QObject> model(spec.properties.value("model").value<QObject *>());
    EXPECT_TRUE(qobject_cast<RavelinLandingViewModel *>(model.get()));
}

struct SignInLinkCase {
    const char *tag;
    RouteParams query;
    std::optional<QString> storedEmail;
    /// What the accounts service answers the sign-in.
    const char *answer;
    /// The sign-in asked for ("address/code"), empty when none was.
    const char *signedInWith;
    const char *routed;
    /// The message shown, empty when none was.
    const char *message;
};

class SignInLink : public LinkFooterTest, public testing::WithParamInterface<SignInLinkCase> {};

TEST_P(SignInLink, SignsInOverTheLandingPageOrSaysWhyNot)
{
    const SignInLinkCase &c = GetParam();
    storedEmail = c.storedEmail;
    account.linkAnswer = c.answer;
    PageCatalog catalog = test_support::standInCatalog();
    addOnboardingPages(catalog, [this] { return made; });
    RouteData data;
    data.route.routeName = "EmailLinkSignInRoute";
    data.queryParams = c.query;
    const PageSpec spec = catalog.build(data);
    std::unique_ptr<QObject> model(spec.properties.value("model").value<QObject *>());
    test_support::drainEvents();
    EXPECT_EQ(spec.url.toString(), "qrc:/qt/qml/Movara/Onboarding/LandingPage.qml");
    const std::string signedInWith = c.signedInWith;
    EXPECT_EQ(account.linkSignIns, signedInWith.empty() ? std::vector<std::string>{} : std::vector{signedInWith});
    const std::string route = c.routed;
    EXPECT_EQ(routed, route.empty() ? std::vector<std::string>{} : std::vector{route});
    const std::string message = c.message;
    EXPECT_EQ(dialogTitles(DialogStack::MessageRole),
              message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
}

const char *const kSpentLink = "This Login was likely already used or is invalid. Please request a new login link.";

INSTANTIATE_TEST_SUITE_P(
    , SignInLink,
    testing::Values(
        SignInLinkCase{"goodLink", {{"mode", "signIn"}, {"email", "anna@example.com"}, {"oobCode", "c1"}}, std::nullopt,
                       "SUCCESS", "anna@example.com/c1", "whole stack HomeRoute", ""},
        // An invitation names its own address, which wins over the one this device asked a link for.
        SignInLinkCase{"linkAddressWins", {{"mode", "signIn"}, {"email", "anna@example.com"}, {"oobCode", "c1"}},
                       QString("ann@example.com"), "SUCCESS", "anna@example.com/c1", "whole stack HomeRoute", ""},
        SignInLinkCase{"storedAddress", {{"mode", "signIn"}, {"oobCode", "c2"}}, QString(" ann@example.com "), "SUCCESS",
                       "ann@example.com/c2", "whole stack HomeRoute", ""},
        SignInLinkCase{"noAddress", {{"mode", "signIn"}, {"oobCode", "c2"}}, std::nullopt, "SUCCESS", "", "",
                       "This login link does not name its email address, and this device has not asked for a link. "
                       "Please request a new login link here."},
        SignInLinkCase{"usedCode", {{"mode", "signIn"}, {"email", "anna@example.com"}, {"oobCode", "c1"}}, std::nullopt,
                       "invalid-action-code", "anna@example.com/c1", "", kSpentLink},
        SignInLinkCase{"expiredCode", {{"mode", "signIn"}, {"email", "anna@example.com"}, {"oobCode", "c1"}},
                       std::nullopt, "expired-action-code", "anna@example.com/c1", "", kSpentLink},
        SignInLinkCase{"serviceDown", {{"mode", "signIn"}, {"email", "anna@example.com"}, {"oobCode", "c1"}},
                       std::nullopt, "unavailable", "anna@example.com/c1", "",
                       "If this problem persists, please contact support."},
        SignInLinkCase{"noCode", {{"mode", "signIn"}, {"email", "anna@example.com"}}, std::nullopt, "SUCCESS", "", "",
                       kSpentLink},
        SignInLinkCase{"otherMode", {{"mode", "verifyEmail"}, {"oobCode", "c3"}}, QString("ann@example.com"),
                       "SUCCESS", "", "", "This link cannot be opened in the app."}),
    [](const testing::TestParamInfo<SignInLinkCase> &info) { return info.param.tag; });

TEST_F(LinkFooterTest, APasswordResetLinkOpensTheNewPasswordsPageWhichASpentOneLeavesForTheLogin)
{
    PageCatalog catalog = test_support::standInCatalog();
    addOnboardingPages(catalog, [this] { return made; });
    RouteData data;
    data.route.routeName = "EmailLinkSignInRoute";
    data.queryParams = {{"mode", "resetPassword"}, {"oobCode", "spent"}};
    const PageSpec spec = catalog.build(data);
    std::unique_ptr<QObject> model(spec.properties.value("model").value<QObject *>());
    test_support::drainEvents();
    EXPECT_EQ(spec.url.toString(), "qrc:/qt/qml/Movara/Onboarding/PasswordResetPage.qml");
    EXPECT_TRUE(qobject_cast<PasswordResetViewModel *>(model.get()));
    EXPECT_TRUE(account.linkSignIns.empty());
    EXPECT_EQ(dialogTitles(DialogStack::TitleRole), std::vector<std::string>{"Reset Link Expired"});
    EXPECT_EQ(routed, std::vector<std::string>{"top LoginRoute"});
}

} // namespace
} // namespace movara::onboarding
