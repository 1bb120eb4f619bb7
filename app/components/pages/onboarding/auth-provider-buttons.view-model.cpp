#include "components/pages/onboarding/auth-provider-buttons.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::onboarding {

namespace {

bool authProvidersInclude(const std::vector<AUTH_METHOD> &methods, AUTH_METHOD method)
{
    return std::ranges::find(methods, method) != methods.end();
}

} // namespace

AuthProviderButtonsViewModel::AuthProviderButtonsViewModel(FormServices services, const std::vector<AUTH_METHOD> &methods,
                                                           bool askTerms, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_askTerms(askTerms),
      m_showsApple(authProvidersInclude(methods, AUTH_METHOD::APPLE)),
      m_showsGoogle(authProvidersInclude(methods, AUTH_METHOD::GOOGLE))
{
}

void AuthProviderButtonsViewModel::signIn(Provider provider)
{
    if (!m_askTerms) {
        signInWith(provider, false);
        return;
    }
    whenDone(
        this, m_services.dialogs.showTosAndEmailPermissionDialog(),
        [this, provider](const TermsAnswer &answer) {
            if (answer.accepted)
                signInWith(provider, answer.emailPermission);
        },
        [](const std::exception &error) { log().warning(std::string("The terms dialog failed: ") + error.what()); });
}

void AuthProviderButtonsViewModel::signInWith(Provider provider, bool emailConsent)
{
    ISignInAccount &account = m_services.account;
    QFuture<std::string> call =
        provider == Provider::Apple ? account.signInWithApple(emailConsent) : account.loginGoogle(emailConsent);
    // Every way of not signing in ends in the provider's message, a call that fails instead of answering
    // included: the spinner has closed with it either way.
    const auto refuse = [this, provider] { m_services.dialogs.showErrorDialog({}, errorMessage(provider)); };
    whenDone(
        this, m_services.dialogs.showSpinnerWhile(call),
        [this, refuse](const std::string &result) {
            log().info("Provider sign-in result: " + result);
            if (result == "SUCCESS")
                emit signedIn();
            else
                refuse();
        },
        [refuse](const std::exception &error) {
            log().severe(std::string("Provider sign-in failed: ") + error.what());
            refuse();
        });
}

QString AuthProviderButtonsViewModel::errorMessage(Provider provider) const
{
    return provider == Provider::Apple ? m_services.texts().appleLoginError() : m_services.texts().googleLoginError();
}

} // namespace movara::onboarding
