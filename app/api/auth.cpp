#include "api/auth.h"

#include "api/backend-clients.h"
#include "api/functions.h"
#include "embedding/standard-method-codec.h"
#include "utils/logging.h"

namespace movara::auth {

std::unique_ptr<ListenerRegistration> onUserChange(
    std::function<void(const std::optional<std::string> &uid, const std::optional<std::string> &email)> callback)
{
    return authClient().authStateChanges([callback](const std::optional<AuthUser> &user) {
        const std::optional<std::string> uid = user ? std::optional<std::string>(user->uid) : std::nullopt;
        const std::optional<std::string> email = user ? user->email : std::nullopt;
        log().info("User change uid: " + uid.value_or("No UID") + " email: " + email.value_or("No Email"));
        callback(uid, email);
    });
}

namespace {

QFuture<std::string> signInCode(QFuture<AuthUser> signIn)
{
    return signIn.then([](const AuthUser &) { return std::string("SUCCESS"); })
        .onFailed([](const embedding::PlatformException &refusal) { return refusal.code(); });
}

} // namespace

QFuture<std::string> loginEmail(const std::string &email, const std::string &password)
{
    return signInCode(authClient().signIn(email, password));
}

QFuture<std::string> loginEmailLink(const std::string &email, const std::string &code)
{
    return signInCode(authClient().signInWithEmailLink(email, code));
}

QFuture<void> logout()
{
    return authClient().signOut();
}

QFuture<bool> forgotPassword(const std::string &email)
{
    return authClient()
        .sendPasswordResetEmail(email)
        .then([]() { return true; })
        .onFailed([](const std::exception &) { return false; });
}

QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code)
{
    return authClient()
        .verifyPasswordResetCode(code)
        .then([](const std::string &email) { return std::optional<std::string>(email); })
        .onFailed([](const embedding::PlatformException &) { return std::optional<std::string>(); });
}

QFuture<std::string> resetPassword(const std::string &code, const std::string &newPassword)
{
    return authClient()
        .confirmPasswordReset(code, newPassword)
        .then([]() { return std::string("SUCCESS"); })
        .onFailed([](const embedding::PlatformException &refusal) { return refusal.code(); });
}

QFuture<std::optional<bool>> requestLoginLink(const std::string &email)
{
    return functions::requestEmailLink(email);
}

QFuture<void> adminLoginAs(const std::string &uid, const std::string &password, std::function<void()> startApp)
{
    return functions::loginAsUser(uid, password)
        .then([](const std::optional<std::string> &token) -> QFuture<bool> {
            if (!token)
                return QtFuture::makeReadyFuture(false);
            authClient().signOut();
            return authClient().signInWithCustomToken(*token).then([](const AuthUser &) { return true; });
        })
        .unwrap()
        .then([startApp](bool signedIn) {
            if (signedIn && startApp)
                startApp();
        });
}

} // namespace movara::auth
