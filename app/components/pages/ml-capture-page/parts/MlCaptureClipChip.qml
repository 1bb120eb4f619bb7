import QtQuick
import Movara.Shared

// One device's clip: its text in the colour of its status, on that colour faintly.
Rectangle {
    id: root
    required property string text
    required property color tint

    implicitWidth: label.implicitWidth + 2 * Theme.spacing.s
    implicitHeight: label.implicitHeight + Theme.spacing.xs
    radius: 8
    color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.2)
    border.color: root.tint
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: Theme.labelSmall.font
        color: root.tint
    }
}
