#pragma once

#include "embedding/event-channel.h"
#include "embedding/method-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <memory>

namespace movara::host {

/// The accounts service: sign-up, sign-in by password, e-mail link or custom token, sign-out, password
/// resets, and the stream of the signed-in account.
///
/// Method channel "movara/auth": "signUp", "signIn", "signInWithEmailLink", "signInWithCustomToken",
/// "signInWithGoogle", "signInWithApple", "signOut", "sendPasswordResetEmail", "confirmPasswordReset",
/// "sendSignInLinkToEmail", "currentUser". Event channel "movara/auth/state": the signed-in account
/// ({"uid", "email"}) or null, the current one first. Passwords and codes are never logged.
class AuthService : public std::enable_shared_from_this<AuthService> {
public:
    static constexpr const char *kChannel = "movara/auth";
    static constexpr const char *kStateChannel = "movara/auth/state";

    static std::shared_ptr<AuthService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    AuthService(embedding::BinaryMessenger &messenger, BackendHost &backend);
    void handle(const embedding::MethodCall &call, const embedding::MethodResult &result);

    embedding::BinaryMessenger &m_messenger;
    BackendHost &m_backend;
    std::shared_ptr<embedding::EventSink> m_stateSink;
    BackendHost::AuthSubscription m_subscription;
};

} // namespace movara::host
