import QtQuick
import Movara.Shared

// The square badge with a logged set's number ("1", "2L"), green when the set was completed.
Rectangle {
    id: root
    property string label: ""
    property bool completed: false

    implicitWidth: 30
    implicitHeight: 30
    radius: 6
    color: root.completed ? Theme.success : Theme.foreground

    Text {
        objectName: "setIndexLabel"
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: 16
        font.weight: 600
        color: Theme.colorForBackground(root.color)
    }
}
