#pragma once

#include "components/pages/onboarding/email-signup.view-model.h"
#include "components/pages/onboarding/login-form.view-model.h"
#include "components/pages/onboarding/password-reset.view-model.h"
#include "components/pages/onboarding/pasted-sign-in-link.view-model.h"
#include "components/pages/onboarding/sign-in-page.view-model.h"
#include "components/shared/layout/next-frame-wait.h"

#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>

namespace movara::onboarding {

/// The start page of the coaching platform: a chooser that presents the platform, a login pane, a sign-up
/// pane and a pane that takes a sign-in link pasted from a mail (an invitation's, say), of which one is shown.
/// Signing in or up here always makes the user's home the whole stack.
class MovaraLandingViewModel : public SignInPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    Q_PROPERTY(movara::onboarding::LoginFormViewModel *loginForm READ loginForm CONSTANT)
    Q_PROPERTY(movara::onboarding::EmailSignupViewModel *signup READ signup CONSTANT)
    Q_PROPERTY(QVariantList featureBullets READ featureBullets NOTIFY textsChanged)
    Q_PROPERTY(QString signInLink READ signInLink WRITE setSignInLink NOTIFY signInLinkChanged)
    Q_PROPERTY(QString signInLinkError READ signInLinkError NOTIFY signInLinkChanged)
    /// The form of the password reset link in the reset pane; null until a reset link came.
    Q_PROPERTY(movara::onboarding::PasswordResetViewModel *passwordReset READ passwordReset NOTIFY viewChanged)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged)
public:
    enum class View { Chooser, Login, Signup, Link, ResetPassword };
    Q_ENUM(View)

    MovaraLandingViewModel(OnboardingServices services, bool initialSignup, QObject *parent = nullptr);

    View view() const { return m_view; }
    LoginFormViewModel *loginForm() const { return m_loginForm; }
    EmailSignupViewModel *signup() const { return m_signup; }
    /// The three claims of the chooser, each an icon name and a text.
    QVariantList featureBullets() const;

    Q_INVOKABLE void showLogin() { setView(View::Login); }
    Q_INVOKABLE void showSignUp() { setView(View::Signup); }
    Q_INVOKABLE void showLinkSignIn() { setView(View::Link); }
    QString signInLink() const { return m_pastedLink->link(); }
    void setSignInLink(const QString &link) { m_pastedLink->setLink(link); }
    QString signInLinkError() const { return m_pastedLink->error(); }
    /// Signs in with the pasted link as opening it would, or opens the reset pane for a password reset
    /// link; any other text is refused under the field.
    Q_INVOKABLE void openSignInLink() { m_pastedLink->open(); }
    /// Asks for an address and has a new sign-in link mailed there, which the link pane then takes.
    Q_INVOKABLE void askForLoginLink();
    /// Shows the reset pane for the code of a password reset link, once the accounts service has checked it.
    void openPasswordReset(const std::string &code);
    PasswordResetViewModel *passwordReset() const { return m_passwordReset; }
    /// Back to the chooser; the login and link panes' texts go, so that a later visit starts clean.
    Q_INVOKABLE void goBack();
    /// Below 992 the panes fill the page; from 992 the page splits into a branding and a form side.
    Q_INVOKABLE static bool isSmallLayout(qreal width);

    QQuickWindow *window() const { return m_firstFrame->window(); }
    /// The window the page is shown in. The page counts as drawn once that window has put a frame of it
    /// on the screen, or a moment later while it shows none.
    void setWindow(QQuickWindow *window) { m_firstFrame->setWindow(window); }
    /// Whether the page has been drawn once: what it does not show in its first frame waits for this.
    bool isDrawn() const { return m_firstFrame->passed(); }

signals:
    void viewChanged();
    void signInLinkChanged();
    void windowChanged();
    void drawnChanged();
    void textsChanged();

private:
    void setView(View view);
    void requestLoginLink(const QString &email);
    /// Loads the user document when only the account is known yet, then routes by it.
    void complete();

    View m_view;
    LoginFormViewModel *m_loginForm;
    EmailSignupViewModel *m_signup;
    PastedSignInLink *m_pastedLink;
    QPointer<PasswordResetViewModel> m_passwordReset;
    NextFrameWait *m_firstFrame;
};

} // namespace movara::onboarding
