// The road back into an account after signing out, for a client who joined through a coach's invitation and so
// has no password: from the login pane the client asks for a password reset, opens the mail's link in the App,
// sets the password and is signed in; signs out and logs in with it; signs out again and, from the link pane, has a
// new login link mailed, with which the client signs in once more.

#include "coaching-road-steps.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

constexpr const char *kClient = "anna@example.com";

void recoverySettle(RoadDriver &app, int ms = 800)
{
    app.waitUntil([] { return false; }, ms);
}

/// The link of the newest mail to the address whose link is of the action `mode`; empty when there is none.
QString newestMailLink(const QString &address, const QString &mode)
{
    static const QRegularExpression link(QStringLiteral("movara://auth/action\\?\\S+"));
    QString found;
    for (const QString &mail : outboxMails()) {
        const QString candidate = link.match(mail).captured(0);
        if (mail.contains("To: " + address) && candidate.contains("mode=" + mode))
            found = candidate;
    }
    return found;
}

/// From the login pane: pastes the link into the link pane and submits it.
bool pasteIntoLinkPane(RoadDriver &app, const QString &link, std::string &failure)
{
    if (!app.clickNamed("loginWithLinkButton") || !app.type(app.waitFor("signInLinkField"), link)
        || !app.clickNamed("signInLinkSubmit")) {
        failure = "the link pane did not take the link; shown: " + app.shownNames().toStdString();
        return false;
    }
    return true;
}

/// Answers the open address dialog (forgot password, new login link) with the client's address and the button
/// `send`, then closes the confirmation.
bool answerAddressDialog(RoadDriver &app, const QString &send, std::string &failure)
{
    if (!app.type(app.waitFor("resetEmailField"), kClient) || !app.clickNamed("dialogButton_" + send)
        || !app.clickNamed("dialogButton_Okay", {}, 20000)) {
        failure = "the address dialog did not send; shown: " + app.shownNames().toStdString();
        return false;
    }
    return app.waitUntil([&app] { return app.find("dialogButton_Okay") == nullptr; });
}

} // namespace

TEST(Coaching, AnInvitedClientWhoSignedOutGetsBackInWithANewPasswordOrANewLink)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;

    // 1. The coach invites the client, who signs in once with the invitation's link and signs out.
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure)) << failure;
    QString invitation;
    ASSERT_TRUE(inviteRoadClient(app, invitation, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("inviteSuccessDone"));
    ASSERT_TRUE(signOut(app, failure, false)) << failure;
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(pasteIntoLinkPane(app, invitation, failure)) << failure;
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(signOut(app, failure)) << failure;

    // 2. The login pane's "Forgot your password?" mails a reset link, which the App opens as a form.
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.clickNamed("forgotPasswordButton"));
    ASSERT_TRUE(answerAddressDialog(app, "Send Reset Link", failure)) << failure;
    const QString reset = newestMailLink(kClient, "resetPassword");
    ASSERT_FALSE(reset.isEmpty()) << outboxMails().join("\n---\n").toStdString();
    ASSERT_TRUE(pasteIntoLinkPane(app, reset, failure)) << failure;
    ASSERT_TRUE(app.waitFor("resetHeading", "Choose a new password for anna@example.com.", 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("newPasswordField"), "anna-pass-1"));
    ASSERT_TRUE(app.type(app.waitFor("confirmPasswordField"), "anna-pass-1"));
    recoverySettle(app, 300);
    app.screenshot("recovery-01-new-password");
    ASSERT_TRUE(app.clickNamed("savePasswordButton"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << "signed in with the new password; " << app.shownNames().toStdString();
    ASSERT_TRUE(signOut(app, failure)) << failure;

    // 3. The password is the account's: the login takes it; the reset link is spent.
    ASSERT_TRUE(signIn(app, kClient, "anna-pass-1", failure)) << failure;
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(pasteIntoLinkPane(app, reset, failure)) << failure;
    ASSERT_TRUE(app.waitForText("Reset Link Expired", 20000)) << app.shownNames().toStdString();
    recoverySettle(app, 300);
    app.screenshot("recovery-02-reset-link-spent");
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogButton_Okay") == nullptr; }));
    ASSERT_TRUE(app.waitFor("forgotPasswordButton")) << "back on the login pane; " << app.shownNames().toStdString();

    // 4. The link pane mails a new login link, with which the client signs in.
    ASSERT_TRUE(app.clickNamed("loginWithLinkButton"));
    ASSERT_TRUE(app.waitFor("askForLinkButton")) << app.shownNames().toStdString();
    recoverySettle(app, 300);
    app.screenshot("recovery-03-link-pane");
    ASSERT_TRUE(scrollIntoView(app, "askForLinkButton") && app.clickNamed("askForLinkButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(answerAddressDialog(app, "Send Login Link", failure)) << failure;
    const QString login = newestMailLink(kClient, "signIn");
    ASSERT_FALSE(login.isEmpty());
    ASSERT_NE(login, invitation);
    ASSERT_TRUE(app.type(app.waitFor("signInLinkField"), login));
    recoverySettle(app, 300);
    app.screenshot("recovery-04-new-login-link");
    ASSERT_TRUE(app.clickNamed("signInLinkSubmit"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
}
