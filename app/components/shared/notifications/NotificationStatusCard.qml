import QtQuick
import QtQuick.Layouts
import Movara.Shared

// Tells the user that notifications are denied to the app and leads to the settings where that changes;
// takes no room unless they are denied.
Item {
    id: root
    property NotificationStatusViewModel model: NotificationStatusViewModel {}

    visible: root.model.denied
    implicitWidth: root.model.denied ? card.implicitWidth : 0
    implicitHeight: root.model.denied ? card.implicitHeight : 0

    MyCard {
        id: card
        objectName: "notificationStatusCard"
        width: root.width
        RowLayout {
            width: card.width
            spacing: Theme.spacing.l
            MaterialIcon {
                Layout.alignment: Qt.AlignTop
                Layout.margins: Theme.spacing.l
                Layout.rightMargin: 0
                name: "notifications_off"
                color: Theme.primaryAccent
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.l
                Layout.leftMargin: 0
                spacing: Theme.spacing.s
                Text {
                    objectName: "notificationStatusTitle"
                    Layout.fillWidth: true
                    text: Texts.app.notifications.permissionPrompt.deniedTitle
                    font: Theme.titleSmall.font
                    color: Theme.titleSmall.color
                    wrapMode: Text.Wrap
                }
                Text {
                    Layout.fillWidth: true
                    text: Texts.app.notifications.permissionPrompt.deniedHint
                    font: Theme.bodyMedium.font
                    color: Theme.bodyMedium.color
                    wrapMode: Text.Wrap
                }
                KitFilledButton {
                    objectName: "notificationStatusOpenSettings"
                    tonal: true
                    iconName: "settings"
                    text: Texts.app.notifications.permissionPrompt.openSettings
                    onClicked: root.model.openSettings()
                }
            }
        }
    }
}
