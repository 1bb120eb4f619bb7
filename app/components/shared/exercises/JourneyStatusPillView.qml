import QtQuick
import Movara.Shared

// How far the athlete has come with a goal-journey step: a small bar with the percentage over it, green
// once mastered; nothing without progress.
Item {
    id: root
    required property var pill

    objectName: "journeyStatusPill"
    visible: root.pill.visible
    implicitWidth: visible ? 48 : 0
    implicitHeight: visible ? 20 : 0

    Rectangle {
        anchors.fill: parent
        radius: 5
        clip: true
        color: Theme.foreground
        Rectangle {
            objectName: "journeyStatusBar"
            width: parent.width * root.pill.fill
            height: parent.height
            color: root.pill.complete ? Theme.success : Theme.primaryAccentLight
        }
    }
    Text {
        objectName: "journeyStatusText"
        anchors.centerIn: parent
        text: root.pill.text
        color: "white"
        font.pixelSize: 12
    }
}
