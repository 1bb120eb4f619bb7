#include "components/pages/onboarding/sign-in-account.h"

#include "api/auth.h"
#include "blocs/auth.state.h"

namespace movara::onboarding {

QFuture<std::string> AuthSignInAccount::login(const std::string &email, const std::string &password)
{
    return m_auth.login(email, password);
}

QFuture<std::string> AuthSignInAccount::loginWithEmailLink(const std::string &email, const std::string &code)
{
    return m_auth.loginWithEmailLink(email, code);
}

QFuture<void> AuthSignInAccount::signUpEmail(const std::string &email, const std::string &password,
                                             const std::string &username, bool optingEmailUpdates)
{
    return m_auth.signUpEmail(email, password, username, optingEmailUpdates);
}

QFuture<bool> AuthSignInAccount::forgotPassword(const std::string &email)
{
    return auth::forgotPassword(email);
}

QFuture<std::optional<std::string>> AuthSignInAccount::passwordResetEmail(const std::string &code)
{
    return auth::passwordResetEmail(code);
}

QFuture<std::string> AuthSignInAccount::resetPassword(const std::string &code, const std::string &newPassword)
{
    return auth::resetPassword(code, newPassword);
}

QFuture<std::optional<bool>> AuthSignInAccount::requestLoginLink(const std::string &email)
{
    return auth::requestLoginLink(email);
}

QFuture<std::string> AuthSignInAccount::loginGoogle(bool optingEmailUpdates)
{
    return m_auth.loginGoogle(optingEmailUpdates);
}

QFuture<std::string> AuthSignInAccount::signInWithApple(bool optingEmailUpdates)
{
    return m_auth.signInWithApple(optingEmailUpdates);
}

bool AuthSignInAccount::isSignedIn() const
{
    return m_auth.isSignedIn();
}

const std::optional<User> &AuthSignInAccount::user() const
{
    return m_auth.user();
}

QFuture<std::optional<User>> AuthSignInAccount::getCurrentUser()
{
    return m_auth.getCurrentUser();
}

} // namespace movara::onboarding
