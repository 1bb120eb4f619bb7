#pragma once

#include "sdk/document-database.h"
#include "embedding/standard-method-codec.h"
#include "sdk/service-channel.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// A refusal of the accounts service, told apart from the failures of the other services that share its code
/// texts, since a sign-up reads "already-exists" differently from each.
class AuthException : public embedding::PlatformException {
public:
    explicit AuthException(const embedding::PlatformException &refusal) : embedding::PlatformException(refusal) {}
};

/// A signed-in account: its uid and e-mail address.
struct AuthUser {
    std::string uid;
    std::optional<std::string> email;
};

/// The App's client of the accounts service. Refusals fail with AuthException whose code
/// tells why ("invalid-credential", "email-already-in-use", "weak-password", "invalid-email",
/// "too-many-requests", "invalid-action-code", "expired-action-code", "operation-not-allowed", ...).
class AuthClient {
public:
    static constexpr const char *kChannel = "movara/auth";
    static constexpr const char *kStateChannel = "movara/auth/state";

    explicit AuthClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<AuthUser> signUp(const std::string &email, const std::string &password) const;
    QFuture<AuthUser> signIn(const std::string &email, const std::string &password) const;
    QFuture<AuthUser> signInWithEmailLink(const std::string &email, const std::string &code) const;
    QFuture<AuthUser> signInWithCustomToken(const std::string &token) const;
    QFuture<AuthUser> signInWithGoogle() const;
    QFuture<AuthUser> signInWithApple() const;
    QFuture<void> signOut() const;
    QFuture<void> sendPasswordResetEmail(const std::string &email) const;
    /// The address of the account that a reset code belongs to; the code stays valid.
    QFuture<std::string> verifyPasswordResetCode(const std::string &code) const;
    QFuture<void> confirmPasswordReset(const std::string &code, const std::string &newPassword) const;
    QFuture<void> sendSignInLinkToEmail(const std::string &email) const;
    QFuture<std::optional<AuthUser>> currentUser() const;

    /// The signed-in account (none when signed out), the current one first, then every change. The stream
    /// has one listener at a time.
    std::unique_ptr<ListenerRegistration> authStateChanges(std::function<void(const std::optional<AuthUser> &)> onChange,
                                                           ErrorListener onError = {}) const;

    static std::optional<AuthUser> userFromJson(const Json &json);

private:
    QFuture<AuthUser> signInCall(const std::string &method, const Json &arguments) const;

    ServiceChannel m_channel;
};

} // namespace movara
