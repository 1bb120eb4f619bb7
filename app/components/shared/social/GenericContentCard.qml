import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A content reference of any kind as a plain card: the kind's symbol in its colour, the name and the
// description, and the kind's label as a pill. A tap opens the item's page where the kind has one.
MyCard {
    id: root
    // "id", "contentType", "name", "description", "label", "icon" and "color".
    required property var attachment

    objectName: "genericContentCard"
    radius: 12
    color: Theme.foreground
    tappable: true
    implicitHeight: row.implicitHeight + 24
    onTapped: Messaging.openContent(root.attachment.contentType, root.attachment.id)

    RowLayout {
        id: row
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12
        Rectangle {
            width: 36
            height: 36
            radius: 8
            color: Qt.alpha(root.attachment.color, 0.1)
            MaterialIcon {
                anchors.centerIn: parent
                name: root.attachment.icon
                size: 20
                color: root.attachment.color
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "contentName"
                Layout.fillWidth: true
                text: root.attachment.name
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: Theme.bodyMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                visible: root.attachment.description.length > 0
                text: root.attachment.description
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Rectangle {
            objectName: "contentPill"
            implicitWidth: pill.implicitWidth + 12
            implicitHeight: pill.implicitHeight + 4
            radius: 4
            color: root.attachment.color
            Text {
                id: pill
                anchors.centerIn: parent
                text: root.attachment.label
                font.pixelSize: 10
                color: "white"
            }
        }
    }
}
