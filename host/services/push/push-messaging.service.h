#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"
#include "host/services/notifications/notification-permission.h"

#include <QTimer>

#include <memory>
#include <optional>
#include <string>

namespace movara::host {

/// Push messages from the embedded back end's message delivery: this installation's token, the user's
/// notification permission, and the messages that reach the token's queue while the program runs.
///
/// Method channel "movara/push_messaging": "getNotificationSettings" -> {authorizationStatus};
/// "requestPermission" {alert, badge, sound} -> {authorizationStatus}; "getToken" -> the token (issued on
/// first use and kept); "deleteToken"; "setForegroundNotificationPresentationOptions" {alert, badge,
/// sound}; "openNotificationSettings" -> false (the desktop has no settings page of the program's
/// notifications to open). Event channels "movara/push_messaging/messages" (each message: {messageId,
/// notification {title, body} or absent, data, sentTime}) and "movara/push_messaging/token" (each new token).
class PushMessagingService : public std::enable_shared_from_this<PushMessagingService> {
public:
    static constexpr const char *kChannel = "movara/push_messaging";
    static constexpr const char *kMessagesChannel = "movara/push_messaging/messages";
    static constexpr const char *kTokenChannel = "movara/push_messaging/token";
    static constexpr int kPollMs = 1000;

    static std::shared_ptr<PushMessagingService> create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                         std::shared_ptr<NotificationPermission> permission,
                                                         QString tokenPath);
    static void registerWith(embedding::PluginRegistrar &registrar);

    /// Reads the token's queue now and hands its messages to the listener; the timer does it every second
    /// while someone listens.
    void poll();

private:
    PushMessagingService(BackendHost &backend, std::shared_ptr<NotificationPermission> permission, QString tokenPath);
    void getNotificationSettings(const ServiceArgs &args, const ServiceReply &reply);
    void requestPermission(const ServiceArgs &args, const ServiceReply &reply);
    void getToken(const ServiceArgs &args, const ServiceReply &reply);
    void deleteToken(const ServiceArgs &args, const ServiceReply &reply);
    void setForegroundNotificationPresentationOptions(const ServiceArgs &args, const ServiceReply &reply);
    void openNotificationSettings(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<PushMessagingService> kMethods;

    backend::Json settings() const;
    void storeToken(const std::optional<std::string> &token);
    void updatePolling();

    BackendHost &m_backend;
    std::shared_ptr<NotificationPermission> m_permission;
    QString m_tokenPath;
    std::optional<std::string> m_token;
    bool m_polling = false;
    QTimer m_timer;
    std::shared_ptr<embedding::EventSink> m_messagesSink;
    std::shared_ptr<embedding::EventSink> m_tokenSink;
};

} // namespace movara::host
