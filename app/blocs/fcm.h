#pragma once

#include "blocs/notifications.h"
#include "sdk/push-messaging.client.h"
#include "utils/preferences.interface.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// Push messaging: this device's token on the signed-in user's document (one entry per device), its
/// renewal, the chat messages that arrive while the app is in front shown as local notifications, and
/// the token's removal at sign-out. No routine fails towards its caller: failures are logged and reported
/// to crash reporting as non-fatal.
class PushMessaging : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kDeviceIdKey = "fcm_device_id";

    struct Services {
        IPushMessaging *push = nullptr;
        LocalNotifications *notifications = nullptr;
        std::function<std::optional<std::string>()> signedInUid;
        /// Where the device id is kept for the life of the installation.
        IPreferences *preferences = nullptr;
        std::function<std::string()> newDeviceId;
        std::function<QFuture<void>(const std::string &uid, const std::string &deviceId, const std::string &token)> addToken;
        std::function<QFuture<void>(const std::string &uid, const std::string &deviceId)> removeToken;
        std::function<void(const std::string &context, const std::string &error)> reportNonFatal;
    };

    explicit PushMessaging(Services services, QObject *parent = nullptr);
    ~PushMessaging() override;

    /// Push set-up without prompting: with permission granted, the token is stored and the listeners run.
    QFuture<void> initializeFCM();
    /// Asks for permission; notDetermined when asking failed.
    QFuture<PushAuthorizationStatus> requestFCMPermission();
    /// Removes this device's token from the signed-in user and deletes it at the service.
    QFuture<void> removeFcmToken();

    /// This installation's id, made and stored the first time it is needed.
    QFuture<std::string> getOrCreateDeviceId();
    bool listenersStarted() const { return m_listenersStarted; }

private:
    QFuture<void> ensureTokenAndListeners();
    QFuture<void> getAndStoreToken();
    QFuture<void> saveTokenToFirestore(const std::string &token);
    void listenTokenRefresh();
    void setupForegroundMessageHandler();
    void showLocalChatNotification(const RemoteMessage &message);

    Services m_services;
    bool m_listenersStarted = false;
    int m_chatNotificationId = 1000;
    std::optional<std::string> m_deviceId;
    std::unique_ptr<ListenerRegistration> m_tokenRefresh;
    std::unique_ptr<ListenerRegistration> m_messages;
};

} // namespace movara
