import QtQuick
import Movara.Shared

// The rest-day picture on a round primary-accent background.
Rectangle {
    id: root
    property real size: 150

    width: root.size
    height: root.size
    radius: root.size / 2
    color: Theme.primaryAccent

    MaterialIcon {
        anchors.centerIn: parent
        name: "self_improvement"
        size: root.size * 0.6
        color: "white"
    }
}
