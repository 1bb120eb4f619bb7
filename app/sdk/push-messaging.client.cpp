#include "sdk/push-messaging.client.h"

#include "sdk/stream-listener.h"

namespace movara {

namespace {

PushAuthorizationStatus pushStatusOf(const Json &reply)
{
    return pushAuthorizationStatusFrom(json::optString(reply, "authorizationStatus").value_or(""));
}

} // namespace

QFuture<PushAuthorizationStatus> PushMessagingClient::getNotificationSettings()
{
    return m_channel.call("getNotificationSettings").then(pushStatusOf);
}

QFuture<PushAuthorizationStatus> PushMessagingClient::requestPermission()
{
    return m_channel
        .call("requestPermission", Json{{"alert", true}, {"badge", true}, {"sound", true}, {"provisional", false},
                                        {"criticalAlert", false}, {"announcement", false}, {"carPlay", false}})
        .then(pushStatusOf);
}

QFuture<std::optional<std::string>> PushMessagingClient::getToken()
{
    return m_channel.call("getToken").then([](const Json &reply) {
        return reply.is_string() && !reply.get<std::string>().empty() ? std::optional(reply.get<std::string>()) : std::nullopt;
    });
}

QFuture<void> PushMessagingClient::deleteToken()
{
    return m_channel.send("deleteToken");
}

QFuture<void> PushMessagingClient::setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound)
{
    return m_channel.send("setForegroundNotificationPresentationOptions",
                          Json{{"alert", alert}, {"badge", badge}, {"sound", sound}});
}

QFuture<void> PushMessagingClient::openNotificationSettings()
{
    return m_channel.send("openNotificationSettings");
}

std::unique_ptr<ListenerRegistration> PushMessagingClient::onTokenRefresh(std::function<void(const std::string &)> handler)
{
    return listenToStream(
        m_channel.messenger(), kTokenChannel,
        [handler](const Json &token) {
            if (token.is_string())
                handler(token.get<std::string>());
        },
        {});
}

std::unique_ptr<ListenerRegistration> PushMessagingClient::onMessage(std::function<void(const RemoteMessage &)> handler)
{
    return listenToStream(
        m_channel.messenger(), kMessagesChannel, [handler](const Json &message) { handler(messageFrom(message)); }, {});
}

RemoteMessage PushMessagingClient::messageFrom(const Json &json)
{
    RemoteMessage message;
    message.messageId = json::optString(json, "messageId").value_or("");
    if (json.is_object() && json.contains("notification") && json["notification"].is_object()) {
        const Json &notification = json["notification"];
        message.notification = RemoteMessage::Notification{json::optString(notification, "title").value_or(""),
                                                           json::optString(notification, "body").value_or("")};
    }
    if (json.is_object() && json.contains("data") && json["data"].is_object())
        for (const auto &[key, value] : json["data"].items())
            if (value.is_string())
                message.data[key] = value.get<std::string>();
    return message;
}

} // namespace movara
