import QtQuick
import QtQuick.Controls
import Movara.Shared

// The full-width log-in and sign-up buttons of the sign-in pages: filled in the accent colour, or outlined.
AbstractButton {
    id: root
    property string label
    property bool filled: true

    implicitHeight: 52
    background: Rectangle {
        radius: 26
        color: root.filled ? Theme.primaryAccent : "transparent"
        border.color: root.filled ? Theme.primaryAccent : "white"
        border.width: root.filled ? 0 : 1.5
        opacity: root.down ? 0.8 : 1
    }
    contentItem: Text {
        text: root.label.toUpperCase()
        color: "white"
        font.pixelSize: 16
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
