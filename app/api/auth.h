#pragma once

#include "sdk/document-database.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The sign-in routines over the accounts service.
namespace movara::auth {

/// Calls back with (uid, e-mail) on every change of the signed-in account, both none when signed out,
/// the current state first.
std::unique_ptr<ListenerRegistration> onUserChange(
    std::function<void(const std::optional<std::string> &uid, const std::optional<std::string> &email)> callback);

/// "SUCCESS", or the code with which the service refused ("invalid-credential", "too-many-requests", ...);
/// other failures reach the caller.
QFuture<std::string> loginEmail(const std::string &email, const std::string &password);
/// As loginEmail, with a sign-in link's address and single-use code ("invalid-action-code" once used).
QFuture<std::string> loginEmailLink(const std::string &email, const std::string &code);
QFuture<void> logout();
/// Whether the reset mail was asked for; every failure gives false.
QFuture<bool> forgotPassword(const std::string &email);
/// The address of the account whose password a reset link's code sets; none when the service refuses the
/// code (used, expired or unknown). Other failures reach the caller.
QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code);
/// Sets the account's new password with a reset link's single-use code: "SUCCESS", or the code with which
/// the service refused ("weak-password", "invalid-action-code", "expired-action-code").
QFuture<std::string> resetPassword(const std::string &code, const std::string &newPassword);
/// The answer of the server's "requestEmailLink", which mails the sign-in link.
QFuture<std::optional<bool>> requestLoginLink(const std::string &email);
/// Administrator sign-in as another user: with a token from the server, signs out, signs in with the token
/// and runs startApp again; without one nothing changes.
QFuture<void> adminLoginAs(const std::string &uid, const std::string &password, std::function<void()> startApp);

} // namespace movara::auth
