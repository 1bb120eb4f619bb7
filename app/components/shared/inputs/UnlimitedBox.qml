import QtQuick
import Movara.Shared

// The framed notice a duration input shows in place of its fields while the duration is unlimited.
Rectangle {
    id: root
    required property string text
    required property var textStyle
    property real cornerRadius: Theme.shapes.input

    property real controlHeight: Theme.sizes.control

    implicitHeight: Math.max(root.controlHeight, label.implicitHeight + 2 * Theme.spacing.s)
    color: Theme.background10
    radius: root.cornerRadius
    border.width: Theme.shapes.border
    border.color: Theme.foreground

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: root.textStyle.font
        color: root.textStyle.color
    }
}
