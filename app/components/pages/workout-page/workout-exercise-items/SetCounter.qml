import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// The sets and rests of an exercise as pills, for an exercise without repetition inputs: the set in play
// is lit while it runs, its rest while that runs.
Flow {
    id: root
    required property ExercisePlayerPageViewModel model

    spacing: 8

    Repeater {
        model: root.model.counterChips
        delegate: Rectangle {
            required property var modelData
            objectName: modelData.isRest ? "counterRest" : "counterSet"
            readonly property color fill: Theme[modelData.fill]
            implicitWidth: chipContent.implicitWidth + 24
            implicitHeight: chipContent.implicitHeight + 12
            radius: height / 2
            color: fill

            Column {
                id: chipContent
                anchors.centerIn: parent
                Row {
                    spacing: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    MaterialIcon {
                        visible: modelData.isRest
                        anchors.verticalCenter: parent.verticalCenter
                        name: "pause"
                        size: 18
                        color: Theme.colorForBackground(fill)
                    }
                    Text {
                        text: modelData.label
                        font: Theme.titleMedium.font
                        color: Theme.colorForBackground(fill)
                    }
                }
                Text {
                    visible: modelData.side !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.side
                    font: Theme.bodySmall.font
                    color: Theme.textAlphaForBackground(fill)
                }
            }
        }
    }
}
