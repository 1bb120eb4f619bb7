#include "components/shared/dialogs/notification-permission-dialogs.h"

namespace movara {

QFuture<std::optional<bool>> NotificationPermissionDialogs::askToAllow(const std::string &title, const std::string &reason,
                                                                       const std::string &notNow, const std::string &allow)
{
    return m_dialogs.showConfirmDialog(
        QString::fromStdString(reason), QString::fromStdString(title),
        {DialogButton{QString::fromStdString(notNow), DialogButtonStyle::Plain, false},
         DialogButton{QString::fromStdString(allow), DialogButtonStyle::FilledAccent, true}});
}

QFuture<bool> NotificationPermissionDialogs::tellDenied(const std::string &title, const std::string &content,
                                                        const std::string &close, const std::string &openSettings)
{
    return m_dialogs
        .showAlertDialog(QString::fromStdString(content), QString::fromStdString(title),
                         {DialogButton{QString::fromStdString(close), DialogButtonStyle::Plain, false},
                          DialogButton{QString::fromStdString(openSettings), DialogButtonStyle::FilledAccent, true}})
        .then([](const QVariant &closedWith) { return closedWith.toBool(); });
}

} // namespace movara
