import QtQuick
import Movara.Shared

// A round control in the middle of the video: skip or play and pause; disabled it is dimmer and takes no
// taps.
Rectangle {
    id: root
    required property string icon
    property real iconSize: 36
    property bool active: true

    signal clicked()

    width: 32 + root.iconSize
    height: width
    radius: width / 2
    color: Qt.rgba(0, 0, 0, root.active ? 0.45 : 0.25)

    MaterialIcon {
        anchors.centerIn: parent
        name: root.icon
        size: root.iconSize
        color: root.active ? "white" : Qt.rgba(1, 1, 1, 0.38)
    }
    MouseArea { anchors.fill: parent; enabled: root.active; onClicked: root.clicked() }
}
