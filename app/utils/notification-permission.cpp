#include "utils/notification-permission.h"

#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QPromise>

#include <memory>

namespace movara {

NotificationStatus toNotificationStatus(PushAuthorizationStatus status)
{
    switch (status) {
    case PushAuthorizationStatus::denied: return NotificationStatus::denied;
    case PushAuthorizationStatus::notDetermined: return NotificationStatus::notDetermined;
    case PushAuthorizationStatus::authorized:
    case PushAuthorizationStatus::provisional: return NotificationStatus::authorized;
    }
    return NotificationStatus::notDetermined;
}

const char *toString(PushAuthorizationStatus status)
{
    switch (status) {
    case PushAuthorizationStatus::authorized: return "authorized";
    case PushAuthorizationStatus::denied: return "denied";
    case PushAuthorizationStatus::notDetermined: return "notDetermined";
    case PushAuthorizationStatus::provisional: return "provisional";
    }
    return "notDetermined";
}

PushAuthorizationStatus pushAuthorizationStatusFrom(const std::string &text)
{
    for (auto status : {PushAuthorizationStatus::authorized, PushAuthorizationStatus::denied,
                        PushAuthorizationStatus::provisional})
        if (text == toString(status))
            return status;
    return PushAuthorizationStatus::notDetermined;
}

QFuture<NotificationStatus> NotificationPermissionFlow::getNotificationStatus() const
{
    return m_services.readStatus().then([](PushAuthorizationStatus status) { return toNotificationStatus(status); });
}

QFuture<bool> NotificationPermissionFlow::requestNotificationsWithReason(const QObject *context, const std::string &reason) const
{
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    const auto settle = [answer](bool allowed) {
        answer->addResult(allowed);
        answer->finish();
    };
    const auto fail = [answer](const std::exception &) {
        answer->setException(std::current_exception());
        answer->finish();
    };
    const Services services = m_services;
    whenDone(
        context, getNotificationStatus(),
        [context, services, reason, settle, fail](NotificationStatus status) {
            const auto text = [](const char *key) { return services::text(std::string("app.") + key); };
            if (status == NotificationStatus::authorized) {
                settle(true);
                return;
            }
            if (status == NotificationStatus::notDetermined) {
                whenDone(
                    context,
                    services.dialogs->askToAllow(text("notifications.permissionPrompt.title"), reason,
                                                 text("notifications.permissionPrompt.notNow"),
                                                 text("notifications.permissionPrompt.allow")),
                    [context, services, settle, fail](std::optional<bool> allow) {
                        if (allow != std::optional<bool>(true)) {
                            settle(false);
                            return;
                        }
                        whenDone(
                            context, services.requestPermission(),
                            [settle](PushAuthorizationStatus after) {
                                settle(toNotificationStatus(after) == NotificationStatus::authorized);
                            },
                            fail);
                    },
                    fail);
                return;
            }
            const std::string content = reason + "\n\n" + text("notifications.permissionPrompt.deniedHint");
            whenDone(
                context,
                services.dialogs->tellDenied(text("notifications.permissionPrompt.deniedTitle"), content,
                                             text("general.close"), text("notifications.permissionPrompt.openSettings")),
                [services, settle](bool openSettings) {
                    if (openSettings && services.openSettings)
                        services.openSettings();
                    settle(false);
                },
                fail);
        },
        fail);
    return answer->future();
}

} // namespace movara
