import QtQuick
import Movara.Shared
import Movara.Texts

// The bar of one journey step: green with "Completed" once reached, else the whole percent at the left
// and the repetitions rule at the right.
Item {
    id: root
    // A row of GoalJourneyPreviewViewModel.rows.
    required property var step

    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.foreground
        Rectangle {
            objectName: "stepFill"
            width: parent.width * Math.max(0, Math.min(1, root.step.value))
            height: parent.height
            radius: height / 2
            color: root.step.completed ? "#FF4CAF50" : Theme.primaryAccentLight
        }
    }
    Row {
        objectName: "stepCompleted"
        visible: root.step.completed
        anchors.centerIn: parent
        spacing: 4
        MaterialIcon { name: "check_circle"; size: 14; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: Texts.program.completed
            color: "white"
            font.family: Theme.bodySmall.font.family
            font.pixelSize: 12
            font.bold: true
        }
    }
    Text {
        objectName: "stepPercent"
        visible: !root.step.completed
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.step.percent
        color: Theme.text
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 12
        font.bold: true
    }
    Text {
        objectName: "stepRule"
        visible: !root.step.completed && root.step.rule.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.step.rule
        color: Theme.text
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 12
        font.bold: true
    }
}
