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

std::string text(const Json &arguments, const char *key)
{
    const auto it = arguments.find(key);
    if (it == arguments.end() || !it->is_string())
        throw BackendError("invalid-argument", std::string("missing argument ") + key);
    return it->get<std::string>();
}

} // namespace

std::shared_ptr<AuthService> AuthService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<AuthService> service(new AuthService(messenger, backend));
    installMethodHandler(messenger, kChannel, service, &AuthService::handle);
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
                    [&backend]() { return accountJson(backend.signedInAccount()); },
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

void AuthService::handle(const embedding::MethodCall &call, const embedding::MethodResult &result)
{
    const Json arguments = embedding::encodableToJson(call.arguments);
    using Work = std::function<Json(AccountStore &, BackendHost &)>;
    BackendHost &backend = m_backend;
    const auto reply = [&backend, result](Work work) {
        backend.run<Json>(
            [&backend, work = std::move(work)]() { return work(backend.accounts(), backend); }, [result](Json value) { result.success(embedding::jsonToEncodable(value)); },
            [result](const BackendError &e) { result.error(e.code(), e.what()); });
    };
    const auto signInWith = [&reply](std::function<Account(AccountStore &)> signIn) {
        reply([signIn](AccountStore &accounts, BackendHost &host) {
            const Account account = signIn(accounts);
            host.setSignedInAccount(account);
            return accountJson(account);
        });
    };
    try {
        const std::string &method = call.method;
        if (method == "signUp") {
            const std::string email = text(arguments, "email"), password = text(arguments, "password");
            signInWith([email, password](AccountStore &a) { return a.signUp(email, password); });
        } else if (method == "signIn") {
            const std::string email = text(arguments, "email"), password = text(arguments, "password");
            signInWith([email, password](AccountStore &a) { return a.signIn(email, password); });
        } else if (method == "signInWithEmailLink") {
            const std::string email = text(arguments, "email"), code = text(arguments, "code");
            signInWith([email, code](AccountStore &a) { return a.signInWithEmailLink(email, code); });
        } else if (method == "signInWithCustomToken") {
            const std::string token = text(arguments, "token");
            signInWith([token](AccountStore &a) { return a.signInWithCustomToken(token); });
        } else if (method == "signInWithGoogle" || method == "signInWithApple") {
            // The platforms' own sign-in sheets do not exist on this desktop build.
            result.error("operation-not-allowed", std::string("Sign-in with ") +
                                                      (method == "signInWithGoogle" ? "Google" : "Apple") +
                                                      " is not available in this installation.");
        } else if (method == "signOut") {
            reply([](AccountStore &, BackendHost &host) {
                host.setSignedInAccount(std::nullopt);
                return Json();
            });
        } else if (method == "sendPasswordResetEmail") {
            const std::string email = text(arguments, "email");
            reply([email](AccountStore &a, BackendHost &) {
                a.sendPasswordReset(email);
                return Json();
            });
        } else if (method == "confirmPasswordReset") {
            const std::string code = text(arguments, "code"), password = text(arguments, "newPassword");
            reply([code, password](AccountStore &a, BackendHost &) {
                a.confirmPasswordReset(code, password);
                return Json();
            });
        } else if (method == "sendSignInLinkToEmail") {
            const std::string email = text(arguments, "email");
            reply([email](AccountStore &a, BackendHost &) {
                a.sendSignInLink(email);
                return Json();
            });
        } else if (method == "currentUser") {
            reply([](AccountStore &, BackendHost &host) { return accountJson(host.signedInAccount()); });
        } else {
            result.notImplemented();
        }
    } catch (const BackendError &e) {
        result.error(e.code(), e.what());
    }
}

} // namespace movara::host
