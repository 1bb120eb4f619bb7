import QtQuick
import Movara.Shared

// One class's probability: its name, a bar filled to the value and the value with two decimals.
Item {
    id: root
    required property var bar
    required property color textColor
    implicitHeight: 16
    Text {
        id: name
        width: 52
        anchors.verticalCenter: parent.verticalCenter
        text: root.bar.label
        font: Theme.labelSmall.font
        color: root.textColor
    }
    Rectangle {
        id: track
        anchors { left: name.right; right: value.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        height: 8
        radius: 4
        color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.15)
        Rectangle {
            width: track.width * root.bar.value
            height: parent.height
            radius: parent.radius
            color: root.bar.color
        }
    }
    Text {
        id: value
        width: 36
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        text: root.bar.valueText
        font: Theme.labelSmall.font
        color: root.textColor
    }
}
