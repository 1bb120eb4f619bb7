import QtQuick
import Movara.Shared

// A round counter in the accent colour; takes no room while the count is 0.
Item {
    id: root
    required property int count
    property real leftSpace: 0
    property real rightSpace: 0

    visible: root.count > 0
    implicitWidth: root.visible ? root.leftSpace + 20 + root.rightSpace : 0
    implicitHeight: root.visible ? 20 : 0

    Rectangle {
        objectName: "countCircle"
        x: root.leftSpace
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: Theme.primaryAccent
        Text {
            objectName: "countText"
            anchors.centerIn: parent
            text: root.count
            font: Theme.labelSmall.font
            color: Theme.colorForBackground(Theme.primaryAccent)
        }
    }
}
