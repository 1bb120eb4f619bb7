import QtQuick
import Movara.Shared
import Movara.Texts

// The way into the coach workspace: its title and the organisation's name.
MyCard {
    id: root
    required property string organizationName

    objectName: "coachingDashboardCard"
    tappable: true

    Row {
        id: content
        width: root.width
        padding: Theme.spacing.l
        spacing: Theme.spacing.l
        Rectangle {
            width: 48
            height: 48
            radius: Theme.shapes.compact
            color: Qt.alpha(Theme.primaryAccent, 0.15)
            MaterialIcon {
                anchors.centerIn: parent
                name: "sports"
                color: Theme.primaryAccent
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 2 * content.padding - 48 - 24 - 2 * content.spacing
            Text {
                text: Texts.app.profilePage.coachingDashboard
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Text {
                objectName: "organizationName"
                width: parent.width
                text: root.organizationName
                font: Theme.bodySmall.font
                color: Theme.mutedText
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_forward"
            color: Theme.text
        }
    }
}
