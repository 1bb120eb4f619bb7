import QtQuick
import Movara.Shared

// The circular start badge, also shown for an exercise that cannot be found.
Rectangle {
    id: root
    required property var look

    radius: width / 2
    color: Theme.foreground

    Text {
        objectName: "badgeText"
        anchors.fill: parent
        anchors.margins: 6
        text: root.look.text
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAnywhere
        // Long names are cut at the box's edge rather than fitted, which would lay the text out again and again.
        elide: Text.ElideRight
    }
}
