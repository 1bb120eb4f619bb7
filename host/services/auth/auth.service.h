#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <memory>

namespace movara::host {

/// The accounts service: sign-up, sign-in by password, e-mail link or custom token, sign-out, password
/// resets, and the stream of the signed-in account.
///
/// Method channel "movara/auth": "signUp", "signIn", "signInWithEmailLink", "signInWithCustomToken",
/// "signInWithGoogle", "signInWithApple", "signOut", "sendPasswordResetEmail", "verifyPasswordResetCode" (the
/// address of the code's account), "confirmPasswordReset", "sendSignInLinkToEmail", "currentUser". Event channel "movara/auth/state": the signed-in account
/// ({"uid", "email"}) or null, the current one first. Passwords and codes are never logged.
class AuthService : public std::enable_shared_from_this<AuthService> {
public:
    static constexpr const char *kChannel = "movara/auth";
    static constexpr const char *kStateChannel = "movara/auth/state";

    static std::shared_ptr<AuthService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    using AccountWork = std::function<backend::Json(backend::AccountStore &accounts, BackendHost &backend)>;

    AuthService(embedding::BinaryMessenger &messenger, BackendHost &backend);

    void signUp(const ServiceArgs &args, const ServiceReply &reply);
    void signIn(const ServiceArgs &args, const ServiceReply &reply);
    void signInWithEmailLink(const ServiceArgs &args, const ServiceReply &reply);
    void signInWithCustomToken(const ServiceArgs &args, const ServiceReply &reply);
    void signInWithGoogle(const ServiceArgs &args, const ServiceReply &reply);
    void signInWithApple(const ServiceArgs &args, const ServiceReply &reply);
    void signOut(const ServiceArgs &args, const ServiceReply &reply);
    void sendPasswordResetEmail(const ServiceArgs &args, const ServiceReply &reply);
    void verifyPasswordResetCode(const ServiceArgs &args, const ServiceReply &reply);
    void confirmPasswordReset(const ServiceArgs &args, const ServiceReply &reply);
    void sendSignInLinkToEmail(const ServiceArgs &args, const ServiceReply &reply);
    void currentUser(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<AuthService> kMethods;

    /// Runs account work on the worker and answers with its value.
    void onWorker(const ServiceReply &reply, AccountWork work);
    /// Signs in with the account that the work returns, and answers with it.
    void signInWith(const ServiceReply &reply, std::function<backend::Account(backend::AccountStore &)> signIn);

    embedding::BinaryMessenger &m_messenger;
    BackendHost &m_backend;
    std::shared_ptr<embedding::EventSink> m_stateSink;
    BackendHost::AuthSubscription m_subscription;
};

} // namespace movara::host
