import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A slim strip across the full width saying that notifications are denied; a tap anywhere opens the
// settings. Takes no room unless they are denied.
Item {
    id: root
    property NotificationStatusViewModel model: NotificationStatusViewModel {}

    visible: root.model.denied
    implicitHeight: root.model.denied ? strip.implicitHeight : 0

    Rectangle {
        id: strip
        objectName: "notificationStatusBadge"
        width: root.width
        implicitHeight: row.implicitHeight + 2 * Theme.spacing.s
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing.l
            anchors.rightMargin: Theme.spacing.l
            spacing: Theme.spacing.s
            MaterialIcon {
                name: "notifications_off"
                size: 18
                color: Theme.primaryAccent
            }
            Text {
                Layout.fillWidth: true
                text: Texts.app.notifications.permissionPrompt.deniedTitle
                font: Theme.bodyMedium.font
                color: Theme.bodyMedium.color
                elide: Text.ElideRight
            }
            Text {
                text: Texts.app.notifications.permissionPrompt.openSettings
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: Theme.bodyMedium.font.pixelSize
                font.weight: 600
                color: Theme.primaryAccent
            }
            MaterialIcon {
                name: "chevron_right"
                size: 18
                color: Theme.primaryAccent
            }
        }
        TapHandler {
            onTapped: root.model.openSettings()
        }
    }
}
