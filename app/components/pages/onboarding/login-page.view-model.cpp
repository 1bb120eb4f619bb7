#include "components/pages/onboarding/login-page.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "i18n/translations.generated.h"

namespace movara::onboarding {

namespace {

/// The client pages close themselves first, then complete the sign-in from where they were opened.
void leaveSignedIn(OnboardingServices &services, bool shouldPop)
{
    services.routes.closeTop();
    onSignupOrLoginSuccess(services.routes, shouldPop, services.account.user());
}

} // namespace

LoginPageViewModel::LoginPageViewModel(OnboardingServices services, bool shouldPop, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_shouldPop(shouldPop)
{
    OnboardingServices &s = this->services();
    m_loginForm = new LoginFormViewModel({s.account, s.dialogs, s.texts, s.singleShot}, true, this);
    connect(m_loginForm, &LoginFormViewModel::signedIn, this, [this] { leaveSignedIn(this->services(), m_shouldPop); });
}

void LoginPageViewModel::openSignUp()
{
    services().routes.push("SignUpRoute", m_shouldPop);
}

SignUpPageViewModel::SignUpPageViewModel(OnboardingServices services, bool shouldPop, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_shouldPop(shouldPop)
{
    OnboardingServices &s = this->services();
    m_signup = new EmailSignupViewModel({s.account, s.dialogs, s.texts, s.singleShot}, s.isCoachingPlatform, this);
    connect(m_signup, &EmailSignupViewModel::succeeded, this, [this] { leaveSignedIn(this->services(), m_shouldPop); });
}

void SignUpPageViewModel::goToLogin()
{
    services().routes.replaceTop("LoginRoute", m_shouldPop);
}

} // namespace movara::onboarding
