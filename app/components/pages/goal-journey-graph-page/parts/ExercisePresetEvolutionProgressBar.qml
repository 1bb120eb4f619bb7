import QtQuick
import Movara.Shared

// The progress bar of a node's row: filled by the value, green with "Completed" over it once complete, else
// the percentage on the left and the goal on the right, or the centre text (a goal description) alone.
RoundedBoxFace {
    id: root
    required property var bar

    objectName: "progressBar"
    height: 20
    radius: 10
    color: Theme.foreground

    // The value lies between 0 and 1, so the fill stays inside the bar; an empty bar paints no fill.
    Rectangle {
        objectName: "progressFill"
        visible: root.bar.value > 0
        width: root.width * root.bar.value
        height: root.height
        radius: 10
        color: root.bar.completed ? Theme.success : Theme.primaryAccent
    }
    NodeIcon {
        objectName: "completedIcon"
        visible: root.bar.completed
        x: completed.x - 24
        anchors.verticalCenter: parent.verticalCenter
        name: "task_alt"
        size: 16
        color: Theme.colorForBackground(Theme.success)
    }
    // One text for what stands over the bar: "Completed", the percentage, or the centre text.
    Text {
        id: completed
        objectName: "barText"
        x: root.bar.split && !root.bar.completed ? 8 : (root.width - width) / 2 + (root.bar.completed ? 12 : 0)
        width: root.bar.split || root.bar.completed ? implicitWidth : Math.min(implicitWidth, root.width - 16)
        anchors.verticalCenter: parent.verticalCenter
        text: root.bar.completed ? root.bar.centreText : root.bar.split ? root.bar.percentText : root.bar.centreText
        elide: Text.ElideRight
        font: Theme.bodySmall.font
        color: root.bar.completed ? Theme.colorForBackground(Theme.success) : Theme.text
        opacity: root.bar.completed || !root.bar.muted ? 1 : 0.5
    }
    Text {
        objectName: "goalText"
        visible: root.bar.split && !root.bar.completed
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.bar.goalText
        font: Theme.bodySmall.font
        color: Theme.text
        opacity: root.bar.muted ? 0.5 : 1
    }
}
