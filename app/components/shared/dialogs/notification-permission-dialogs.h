#pragma once

#include "components/shared/dialogs/common-dialogs.h"
#include "utils/notification-permission.h"

namespace movara {

/// The notification permission's dialogs as kit dialogs: the explaining one with "Not now" and the filled
/// "Allow", and the one for a denied permission with "Close" and the filled "Open Settings".
class NotificationPermissionDialogs : public INotificationPermissionDialogs {
public:
    explicit NotificationPermissionDialogs(CommonDialogs &dialogs) : m_dialogs(dialogs) {}

    QFuture<std::optional<bool>> askToAllow(const std::string &title, const std::string &reason, const std::string &notNow,
                                            const std::string &allow) override;
    QFuture<bool> tellDenied(const std::string &title, const std::string &content, const std::string &close,
                             const std::string &openSettings) override;

private:
    CommonDialogs &m_dialogs;
};

} // namespace movara
