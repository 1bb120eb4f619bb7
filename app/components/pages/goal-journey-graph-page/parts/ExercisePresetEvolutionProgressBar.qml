import QtQuick
import Movara.Shared

// The progress bar of a node's row: filled by the value, green with "Completed" once complete, else the
// percentage and the goal (or the goal description alone) over it.
Rectangle {
    id: root
    required property var bar

    objectName: "progressBar"
    height: 20
    radius: 10
    color: Theme.foreground
    clip: true

    Rectangle {
        objectName: "progressFill"
        width: parent.width * root.bar.value
        height: parent.height
        radius: 10
        color: root.bar.completed ? Theme.success : Theme.primaryAccent
    }
    Row {
        visible: root.bar.completed
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon { name: "task_alt"; size: 16; color: Theme.colorForBackground(Theme.success) }
        Text { objectName: "completedText"; text: root.bar.centreText; font: Theme.bodySmall.font; color: Theme.colorForBackground(Theme.success) }
    }
    Text {
        objectName: "centreText"
        visible: !root.bar.completed && !root.bar.split
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.bar.centreText
        font: Theme.bodySmall.font
        color: Theme.text
        opacity: 0.5
    }
    Item {
        visible: !root.bar.completed && root.bar.split
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        Text {
            objectName: "percentText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.bar.percentText
            font: Theme.bodySmall.font
            color: Theme.text
            opacity: root.bar.muted ? 0.5 : 1
        }
        Text {
            objectName: "goalText"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: root.bar.goalText
            font: Theme.bodySmall.font
            color: Theme.text
            opacity: root.bar.muted ? 0.5 : 1
        }
    }
}
