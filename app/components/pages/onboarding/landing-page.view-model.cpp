#include "components/pages/onboarding/landing-page.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "i18n/translations.generated.h"

#include <algorithm>

namespace movara::onboarding {

LandingViewModel::LandingViewModel(OnboardingServices services, bool shouldPop, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_shouldPop(shouldPop)
{
    OnboardingServices &s = this->services();
    m_providers = new AuthProviderButtonsViewModel({s.account, s.dialogs, s.texts, s.singleShot},
                                                   s.authMethods, true, this);
    connect(m_providers, &AuthProviderButtonsViewModel::signedIn, this, [this] {
        onSignupOrLoginSuccess(this->services().routes, m_shouldPop, this->services().account.user());
    });
    m_linkFooter = new EmailLinkLoginFooterViewModel(s, this);
}

bool LandingViewModel::allowSkipLogin() const
{
    return services().allowSkipLogin;
}

bool LandingViewModel::showsEmailLinkFooter() const
{
    const auto &methods = services().authMethods;
    return std::ranges::find(methods, AUTH_METHOD::LINK) != methods.end();
}

void LandingViewModel::openLogin()
{
    services().routes.push("LoginRoute", m_shouldPop);
}

void LandingViewModel::openSignUp()
{
    services().routes.push("SignUpRoute", m_shouldPop);
}

void LandingViewModel::skip()
{
    // Nobody is signed in, so there is no user document and never the coach workspace.
    onSignupOrLoginSuccess(services().routes, m_shouldPop, std::nullopt);
}

} // namespace movara::onboarding
