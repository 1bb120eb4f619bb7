#pragma once

#include "models/user.model.h"

#include <QFuture>

#include <optional>
#include <string>

namespace movara {

class AuthState;

namespace onboarding {

/// What the sign-in pages ask of the signed-in account; the App's AuthState stands behind it.
class ISignInAccount {
public:
    virtual ~ISignInAccount() = default;
    /// "SUCCESS" or the code with which the accounts service refused.
    virtual QFuture<std::string> login(const std::string &email, const std::string &password) = 0;
    /// As login, with the address and single-use code of a sign-in link.
    virtual QFuture<std::string> loginWithEmailLink(const std::string &email, const std::string &code) = 0;
    /// Creates the account and its user document; fails with the refusal.
    virtual QFuture<void> signUpEmail(const std::string &email, const std::string &password,
                                      const std::string &username, bool optingEmailUpdates) = 0;
    /// Asks for the reset mail; the answer is never shown, so that nobody learns which addresses exist.
    virtual QFuture<bool> forgotPassword(const std::string &email) = 0;
    /// The address of the account whose password a reset link sets; none when the link is spent.
    virtual QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code) = 0;
    /// "SUCCESS", or why the accounts service refused the new password or the code.
    virtual QFuture<std::string> resetPassword(const std::string &code, const std::string &newPassword) = 0;
    /// Asks the server to mail a sign-in link; the server's answer, none when it gave none.
    virtual QFuture<std::optional<bool>> requestLoginLink(const std::string &email) = 0;
    /// The providers' sheets: "SUCCESS", or why not ("aborted", a refusal code, an error text).
    virtual QFuture<std::string> loginGoogle(bool optingEmailUpdates) = 0;
    virtual QFuture<std::string> signInWithApple(bool optingEmailUpdates) = 0;
    virtual bool isSignedIn() const = 0;
    virtual const std::optional<User> &user() const = 0;
    virtual QFuture<std::optional<User>> getCurrentUser() = 0;
};

/// The sign-in pages over the App's signed-in account.
class AuthSignInAccount : public ISignInAccount {
public:
    explicit AuthSignInAccount(AuthState &auth) : m_auth(auth) {}

    QFuture<std::string> login(const std::string &email, const std::string &password) override;
    QFuture<std::string> loginWithEmailLink(const std::string &email, const std::string &code) override;
    QFuture<void> signUpEmail(const std::string &email, const std::string &password, const std::string &username,
                              bool optingEmailUpdates) override;
    QFuture<bool> forgotPassword(const std::string &email) override;
    QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code) override;
    QFuture<std::string> resetPassword(const std::string &code, const std::string &newPassword) override;
    QFuture<std::optional<bool>> requestLoginLink(const std::string &email) override;
    QFuture<std::string> loginGoogle(bool optingEmailUpdates) override;
    QFuture<std::string> signInWithApple(bool optingEmailUpdates) override;
    bool isSignedIn() const override;
    const std::optional<User> &user() const override;
    QFuture<std::optional<User>> getCurrentUser() override;

private:
    AuthState &m_auth;
};

} // namespace onboarding
} // namespace movara
