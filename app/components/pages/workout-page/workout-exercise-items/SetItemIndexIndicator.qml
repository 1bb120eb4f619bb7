import QtQuick
import Movara.Shared

// The square badge with a set's number ("1", "2L"), green once the set is done. A tap on it is taken and
// does nothing.
Rectangle {
    id: root
    property string label: ""
    property bool completed: false

    width: 30
    height: 30
    radius: 6
    color: root.completed ? Theme.success : Theme.foreground

    Text {
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: 16
        font.weight: 600
        color: Theme.colorForBackground(root.color)
    }
    TapHandler {}
}
