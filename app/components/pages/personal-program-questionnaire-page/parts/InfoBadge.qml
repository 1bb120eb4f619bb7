import QtQuick
import Movara.Shared

// The round accent badge that opens an explanation page, with its icon in the colour readable on it.
Item {
    id: root
    required property string icon

    width: parent ? parent.width : 100
    height: 116
    Rectangle {
        objectName: "infoBadge"
        width: 100
        height: 100
        radius: 50
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.primaryAccent
        MaterialIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 50
            color: Theme.colorForBackground(Theme.primaryAccent)
        }
    }
}
