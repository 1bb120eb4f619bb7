#pragma once

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The push service's authorisation of notifications.
enum class PushAuthorizationStatus { authorized, denied, notDetermined, provisional };

/// The App's own summary of it: a provisional permission counts as authorised.
enum class NotificationStatus { authorized, denied, notDetermined };

NotificationStatus toNotificationStatus(PushAuthorizationStatus status);
/// "authorized", "denied", "notDetermined" or "provisional", as logs and the wire write it.
const char *toString(PushAuthorizationStatus status);
/// The wire's status; anything unknown is notDetermined.
PushAuthorizationStatus pushAuthorizationStatusFrom(const std::string &text);

/// The two dialogs of the permission flow, as the interface shows them.
class INotificationPermissionDialogs {
public:
    virtual ~INotificationPermissionDialogs() = default;
    /// A dismissible dialog with the title, the reason, "Not now" (false) and "Allow" (true); none when it
    /// was closed any other way.
    virtual QFuture<std::optional<bool>> askToAllow(const std::string &title, const std::string &reason,
                                                    const std::string &notNow, const std::string &allow) = 0;
    /// The dialog that notifications are off, with "Close" (false) and "Open Settings" (true).
    virtual QFuture<bool> tellDenied(const std::string &title, const std::string &content, const std::string &close,
                                     const std::string &openSettings) = 0;
};

/// Asking for notification permission with a reason the user reads first.
class NotificationPermissionFlow {
public:
    struct Services {
        /// Reads the push service's settings without prompting.
        std::function<QFuture<PushAuthorizationStatus>()> readStatus;
        /// Asks the push service for permission (and sets push messaging up once granted).
        std::function<QFuture<PushAuthorizationStatus>()> requestPermission;
        INotificationPermissionDialogs *dialogs = nullptr;
        /// Opens the system's settings of the app's notifications.
        std::function<void()> openSettings;
    };

    explicit NotificationPermissionFlow(Services services) : m_services(std::move(services)) {}

    /// Reads the permission without prompting. Failures reach the caller.
    QFuture<NotificationStatus> getNotificationStatus() const;
    /// Whether notifications are allowed after the flow: at once when they are; after the explaining dialog
    /// and the system's request when the user was never asked; never when they were denied (the dialog
    /// then only offers the settings, whose change the next call sees).
    QFuture<bool> requestNotificationsWithReason(const QObject *context, const std::string &reason) const;

private:
    Services m_services;
};

} // namespace movara
