import QtQuick
import Movara.Shared

// A small rounded label on a program's picture: a white icon and a white text on a fill telling its kind.
Rectangle {
    id: root
    required property string icon
    required property string text
    property color fill: "#E62196F3"

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: root.fill
    border.width: 0.5
    border.color: Qt.alpha(Theme.text, 0.2)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        MaterialIcon { name: root.icon; size: 12; color: "white" }
        Text {
            objectName: "badgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: "white"
            font.family: Theme.labelSmall.font.family
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
