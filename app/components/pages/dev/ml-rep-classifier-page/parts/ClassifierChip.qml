import QtQuick
import Movara.Shared

// A small rounded box of a colour with white bold writing.
Rectangle {
    id: root
    property alias text: label.text
    required property color ink
    radius: 6
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    Text {
        id: label
        anchors.centerIn: parent
        font.pixelSize: Theme.labelSmall.font.pixelSize
        font.bold: true
        color: root.ink
    }
}
