import QtQuick
import QtQuick.Controls

// The log-in and sign-up buttons of the sign-in pages: a white pill with black text, or outlined in white
// with white text; as wide as the place allows, at most 500, centred by the page.
AbstractButton {
    id: root
    property string label
    property bool filled: true

    implicitHeight: 52
    background: Rectangle {
        radius: 30
        color: root.filled ? "white" : "transparent"
        border.color: "white"
        border.width: root.filled ? 0 : 2
        opacity: root.down ? 0.8 : 1
    }
    contentItem: Text {
        text: root.label.toUpperCase()
        color: root.filled ? "black" : "white"
        font.pixelSize: 16
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
