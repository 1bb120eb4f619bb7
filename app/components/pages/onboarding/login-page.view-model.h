#pragma once

#include "components/pages/onboarding/email-signup.view-model.h"
#include "components/pages/onboarding/login-form.view-model.h"
#include "components/pages/onboarding/sign-in-page.view-model.h"

namespace movara::onboarding {

/// The login page of the client editions: the login form, and the way to the sign-up page.
class LoginPageViewModel : public SignInPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(movara::onboarding::LoginFormViewModel *loginForm READ loginForm CONSTANT)
public:
    LoginPageViewModel(OnboardingServices services, bool shouldPop, QObject *parent = nullptr);

    LoginFormViewModel *loginForm() const { return m_loginForm; }
    /// Opens the sign-up page above this one.
    Q_INVOKABLE void openSignUp();

private:
    bool m_shouldPop;
    LoginFormViewModel *m_loginForm;
};

/// The sign-up page of the client editions: the e-mail sign-up block, and the switch to the login page.
class SignUpPageViewModel : public SignInPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(movara::onboarding::EmailSignupViewModel *signup READ signup CONSTANT)
public:
    SignUpPageViewModel(OnboardingServices services, bool shouldPop, QObject *parent = nullptr);

    EmailSignupViewModel *signup() const { return m_signup; }
    /// Replaces this page with the login page.
    Q_INVOKABLE void goToLogin();
    /// A window lower than 700 gets the compact page with the dense form.
    Q_INVOKABLE static bool isCompact(qreal height) { return height < 700; }

private:
    bool m_shouldPop;
    EmailSignupViewModel *m_signup;
};

} // namespace movara::onboarding
