#include "host/services/auth/auth.service.h"

#include "embedding/encodable-json.h"

namespace movara::host {

using backend::Account;
using backend::AccountStore;
using backend::BackendError;
using backend::Json;

namespace {

Json accountJson(const std::optional<Account> &account)
{
    return account ? Json{{"uid", account->uid}, {"email", account->email}} : Json();
}

} // namespace

const MethodTable<AuthService> AuthService::kMethods = {
    {"signUp", &AuthService::signUp},
    {"signIn", &AuthService::signIn},
    {"signInWithEmailLink", &AuthService::signInWithEmailLink},
    {"signInWithCustomToken", &AuthService::signInWithCustomToken},
    {"signInWithGoogle", &AuthService::signInWithGoogle},
    {"signInWithApple", &AuthService::signInWithApple},
    {"signOut", &AuthService::signOut},
    {"sendPasswordResetEmail", &AuthService::sendPasswordResetEmail},
    {"verifyPasswordResetCode", &AuthService::verifyPasswordResetCode},
    {"confirmPasswordReset", &AuthService::confirmPasswordReset},
    {"sendSignInLinkToEmail", &AuthService::sendSignInLinkToEmail},
    {"currentUser", &AuthService::currentUser},
};

std::shared_ptr<AuthService> AuthService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<AuthService> service(new AuthService(messenger, backend));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    std::weak_ptr<AuthService> weak = service;
    embedding::EventChannel(messenger, kStateChannel)
        .setStreamHandler(embedding::StreamHandler{
            [weak](const embedding::EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
                -> std::optional<embedding::StreamHandler::Error> {
                auto self = weak.lock();
                if (!self)
                    return embedding::StreamHandler::Error{"unavailable", "the service is gone", {}};
                self->m_stateSink = std::move(sink);
                BackendHost &backend = self->m_backend;
                backend.run<Json>(
                    [&backend]() {
                        const auto account = backend.signedInAccount();
                        // A signed-in start reads the user's document first of all, once the App has heard
                        // who it is: opened now, while the interface thread draws the splash, the store
                        // stands ready for that read instead of holding it up. A signed-out start never
                        // opens it before its first page, and does not here either.
                        if (account)
                            backend.openDocumentsAhead();
                        return accountJson(account);
                    },
                    [weak](Json account) {
                        if (auto self = weak.lock(); self && self->m_stateSink)
                            self->m_stateSink->success(embedding::jsonToEncodable(account));
                    },
                    [](const BackendError &) {});
                return std::nullopt;
            },
            [weak](const embedding::EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->m_stateSink.reset();
                return std::nullopt;
            }});
    service->m_subscription = backend.onAuthStateChanged([weak](const std::optional<Account> &account) {
        if (auto self = weak.lock(); self && self->m_stateSink)
            self->m_stateSink->success(embedding::jsonToEncodable(accountJson(account)));
    });
    return service;
}

AuthService::AuthService(embedding::BinaryMessenger &messenger, BackendHost &backend)
    : m_messenger(messenger), m_backend(backend)
{
}

void AuthService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void AuthService::onWorker(const ServiceReply &reply, AccountWork work)
{
    BackendHost &backend = m_backend;
    replyFromWorker(m_backend, weak_from_this(), reply,
                    [&backend, work = std::move(work)]() { return work(backend.accounts(), backend); });
}

void AuthService::signInWith(const ServiceReply &reply, std::function<Account(AccountStore &)> signIn)
{
    onWorker(reply, [signIn = std::move(signIn)](AccountStore &accounts, BackendHost &host) {
        const Account account = signIn(accounts);
        host.setSignedInAccount(account);
        return accountJson(account);
    });
}

void AuthService::signUp(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string email = args.text("email"), password = args.text("password");
    signInWith(reply, [email, password](AccountStore &a) { return a.signUp(email, password); });
}

void AuthService::signIn(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string email = args.text("email"), password = args.text("password");
    signInWith(reply, [email, password](AccountStore &a) { return a.signIn(email, password); });
}

void AuthService::signInWithEmailLink(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string email = args.text("email"), code = args.text("code");
    signInWith(reply, [email, code](AccountStore &a) { return a.signInWithEmailLink(email, code); });
}

void AuthService::signInWithCustomToken(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string token = args.text("token");
    signInWith(reply, [token](AccountStore &a) { return a.signInWithCustomToken(token); });
}

// The platforms' own sign-in sheets do not exist on this desktop build.
void AuthService::signInWithGoogle(const ServiceArgs &, const ServiceReply &reply)
{
    reply.error("operation-not-allowed", "Sign-in with Google is not available in this installation.");
}

void AuthService::signInWithApple(const ServiceArgs &, const ServiceReply &reply)
{
    reply.error("operation-not-allowed", "Sign-in with Apple is not available in this installation.");
}

void AuthService::signOut(const ServiceArgs &, const ServiceReply &reply)
{
    onWorker(reply, [](AccountStore &, BackendHost &host) {
        host.setSignedInAccount(std::nullopt);
        return Json();
    });
}

void AuthService::sendPasswordResetEmail(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string email = args.text("email");
    onWorker(reply, [email](AccountStore &a, BackendHost &) {
        a.sendPasswordReset(email);
        return Json();
    });
}

void AuthService::verifyPasswordResetCode(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string code = args.text("code");
    onWorker(reply, [code](AccountStore &a, BackendHost &) { return Json(a.verifyPasswordResetCode(code)); });
}

void AuthService::confirmPasswordReset(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string code = args.text("code"), password = args.text("newPassword");
    onWorker(reply, [code, password](AccountStore &a, BackendHost &) {
        a.confirmPasswordReset(code, password);
        return Json();
    });
}

void AuthService::sendSignInLinkToEmail(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string email = args.text("email");
    onWorker(reply, [email](AccountStore &a, BackendHost &) {
        a.sendSignInLink(email);
        return Json();
    });
}

void AuthService::currentUser(const ServiceArgs &, const ServiceReply &reply)
{
    onWorker(reply, [](AccountStore &, BackendHost &host) { return accountJson(host.signedInAccount()); });
}

} // namespace movara::host
