import QtQuick
import Movara.Shared
import Movara.Texts

// A way from the profile into another part of the app: an icon, a title, a line under it and an arrow.
MyCard {
    id: root
    required property string iconName
    required property string title
    property string subtitle: ""
    // Tests find the line under the title by this name.
    property string subtitleObjectName: "subtitle"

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
                name: root.iconName
                color: Theme.primaryAccent
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 2 * content.padding - 48 - 24 - 2 * content.spacing
            Text {
                text: root.title
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Text {
                objectName: root.subtitleObjectName
                width: parent.width
                visible: root.subtitle !== ""
                text: root.subtitle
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
