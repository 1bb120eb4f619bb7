import QtQuick
import Movara.Shared
import Movara.GoalJourneyGraphPage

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
    ProgressBarLabel {
        objectName: "barText"
        anchors.fill: parent
        completed: root.bar.completed
        split: root.bar.split
        muted: root.bar.muted
        centreText: root.bar.centreText
        percentText: root.bar.percentText
        goalText: root.bar.goalText
        font: Theme.bodySmall.font
        color: Theme.text
        completedColor: Theme.colorForBackground(Theme.success)
    }
}
