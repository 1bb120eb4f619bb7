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
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
    }
}
