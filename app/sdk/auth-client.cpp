#include "sdk/auth-client.h"

#include "embedding/encodable-json.h"
#include "sdk/stream-listener.h"

namespace movara {


std::optional<AuthUser> AuthClient::userFromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    AuthUser user{json::reqString(json, "uid"), json::optString(json, "email")};
    if (user.email && user.email->empty())
        user.email.reset();
    return user;
}

QFuture<AuthUser> AuthClient::signInCall(const std::string &method, const Json &arguments) const
{
    return m_channel.call(method, arguments)
        .then([](const Json &reply) { return *userFromJson(reply); })
        .onFailed([](const embedding::PlatformException &refusal) -> AuthUser { throw AuthException(refusal); });
}

QFuture<AuthUser> AuthClient::signUp(const std::string &email, const std::string &password) const
{
    return signInCall("signUp", Json{{"email", email}, {"password", password}});
}

QFuture<AuthUser> AuthClient::signIn(const std::string &email, const std::string &password) const
{
    return signInCall("signIn", Json{{"email", email}, {"password", password}});
}

QFuture<AuthUser> AuthClient::signInWithEmailLink(const std::string &email, const std::string &code) const
{
    return signInCall("signInWithEmailLink", Json{{"email", email}, {"code", code}});
}

QFuture<AuthUser> AuthClient::signInWithCustomToken(const std::string &token) const
{
    return signInCall("signInWithCustomToken", Json{{"token", token}});
}

QFuture<AuthUser> AuthClient::signInWithGoogle() const
{
    return signInCall("signInWithGoogle", Json::object());
}

QFuture<AuthUser> AuthClient::signInWithApple() const
{
    return signInCall("signInWithApple", Json::object());
}

QFuture<void> AuthClient::signOut() const
{
    return m_channel.send("signOut");
}

QFuture<void> AuthClient::sendPasswordResetEmail(const std::string &email) const
{
    return m_channel.send("sendPasswordResetEmail", Json{{"email", email}});
}

QFuture<std::string> AuthClient::verifyPasswordResetCode(const std::string &code) const
{
    return m_channel.call("verifyPasswordResetCode", Json{{"code", code}}).then([](const Json &email) {
        return email.get<std::string>();
    });
}

QFuture<void> AuthClient::confirmPasswordReset(const std::string &code, const std::string &newPassword) const
{
    return m_channel.send("confirmPasswordReset", Json{{"code", code}, {"newPassword", newPassword}});
}

QFuture<void> AuthClient::sendSignInLinkToEmail(const std::string &email) const
{
    return m_channel.send("sendSignInLinkToEmail", Json{{"email", email}});
}

QFuture<std::optional<AuthUser>> AuthClient::currentUser() const
{
    return m_channel.call("currentUser").then([](const Json &reply) { return userFromJson(reply); });
}

std::unique_ptr<ListenerRegistration> AuthClient::authStateChanges(
    std::function<void(const std::optional<AuthUser> &)> onChange, ErrorListener onError) const
{
    return listenToStream(
        m_channel.messenger(), kStateChannel, [onChange](const Json &event) { onChange(userFromJson(event)); },
        std::move(onError));
}

} // namespace movara
