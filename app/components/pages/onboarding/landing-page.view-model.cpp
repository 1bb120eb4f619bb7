#include "components/pages/onboarding/landing-page.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-validators.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::onboarding {

LandingViewModel::LandingViewModel(OnboardingServices services, bool shouldPop, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_shouldPop(shouldPop)
{
    OnboardingServices &s = this->services();
    m_providers = new AuthProviderButtonsViewModel({s.account, s.dialogs, *s.texts.app()->login(), s.singleShot},
                                                   s.authMethods, true, this);
    connect(m_providers, &AuthProviderButtonsViewModel::signedIn, this, [this] {
        onSignupOrLoginSuccess(this->services().routes, m_shouldPop, this->services().account.user());
    });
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

void LandingViewModel::setLinkEmail(const QString &email)
{
    if (email == m_linkEmail)
        return;
    m_linkEmail = email;
    emit linkChanged();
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

void LandingViewModel::sendLoginLink()
{
    OnboardingServices &s = services();
    m_linkEmailError = emailFieldError(m_linkEmail, *s.texts.app()->login());
    emit linkChanged();
    if (!m_linkEmailError.isEmpty())
        return;
    const QString email = m_linkEmail.trimmed();
    const auto failed = [this] {
        const auto &landing = *services().texts.app()->landing();
        services().dialogs.showAlertDialog(landing.emailLoginLinkFailedMessage(), landing.emailLoginLinkFailedTitle());
    };
    whenDone(
        this, s.dialogs.showSpinnerWhile(s.account.requestLoginLink(email.toStdString())),
        [this, email, failed](const std::optional<bool> &sent) {
            if (sent == false)
                return failed();
            m_linkSentNotice = services().texts.app()->landing()->loginLinkSentMessage(email);
            emit linkChanged();
        },
        [failed](const std::exception &error) {
            log().severe(std::string("The sign-in link could not be requested: ") + error.what());
            failed();
        });
}

void LandingViewModel::resetLoginLink()
{
    m_linkSentNotice.clear();
    emit linkChanged();
}

void LandingViewModel::openPasswordLogin()
{
    services().routes.push("LoginRoute", false);
}

} // namespace movara::onboarding
