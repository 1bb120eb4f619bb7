#pragma once

#include "sdk/document-database.h"
#include "sdk/service-channel.h"
#include "utils/notification-permission.h"

#include <QFuture>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// A push message as it arrives.
struct RemoteMessage {
    std::string messageId;
    /// What to show; none for a data-only message.
    struct Notification {
        std::string title;
        std::string body;
    };
    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
};

/// The platform's push messaging as the App reaches it.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    /// Reads the permission without prompting.
    virtual QFuture<PushAuthorizationStatus> getNotificationSettings() = 0;
    /// Asks for alerts, badges and sounds.
    virtual QFuture<PushAuthorizationStatus> requestPermission() = 0;
    /// The device's push token; none when the service has none to give.
    virtual QFuture<std::optional<std::string>> getToken() = 0;
    virtual QFuture<void> deleteToken() = 0;
    virtual QFuture<void> setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound) = 0;
    /// Opens the system's settings of the app's notifications, where there is such a page.
    virtual QFuture<void> openNotificationSettings() = 0;
    virtual std::unique_ptr<ListenerRegistration> onTokenRefresh(std::function<void(const std::string &)> handler) = 0;
    /// The messages that arrive while the app runs.
    virtual std::unique_ptr<ListenerRegistration> onMessage(std::function<void(const RemoteMessage &)> handler) = 0;
};

/// The client of the host's push-messaging service.
class PushMessagingClient : public IPushMessaging {
public:
    static constexpr const char *kChannel = "movara/push_messaging";
    static constexpr const char *kMessagesChannel = "movara/push_messaging/messages";
    static constexpr const char *kTokenChannel = "movara/push_messaging/token";

    explicit PushMessagingClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<PushAuthorizationStatus> getNotificationSettings() override;
    QFuture<PushAuthorizationStatus> requestPermission() override;
    QFuture<std::optional<std::string>> getToken() override;
    QFuture<void> deleteToken() override;
    QFuture<void> setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound) override;
    QFuture<void> openNotificationSettings() override;
    std::unique_ptr<ListenerRegistration> onTokenRefresh(std::function<void(const std::string &)> handler) override;
    std::unique_ptr<ListenerRegistration> onMessage(std::function<void(const RemoteMessage &)> handler) override;

    /// The message of its wire form; text values of "data" only.
    static RemoteMessage messageFrom(const Json &json);

private:
    ServiceChannel m_channel;
};

} // namespace movara
