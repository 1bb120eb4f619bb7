import QtQuick
import Movara.Shared

// The box of an evolution that the program does not have.
Rectangle {
    id: root
    required property var look

    color: Theme.background10

    Text {
        objectName: "badgeText"
        anchors.fill: parent
        anchors.margins: 6
        text: root.look.text
        font: Theme.bodySmall.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAnywhere
        // Long names are cut at the box's edge rather than fitted, which would lay the text out again and again.
        elide: Text.ElideRight
    }
}
