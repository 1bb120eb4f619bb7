import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// Every set of the exercise on a page of its own, with the averages against the previous workout and
// "Add Set".
Page {
    id: root
    required property ExercisePlayerPageViewModel model

    title: Texts.workout.baseExercisePlayer.sets
    background: Rectangle { color: Theme.background00 }
    header: ToolBar {
        Material.background: Theme.background00
        Label { anchors.centerIn: parent; text: root.title; font: Theme.titleLarge.font; color: Theme.text }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0
            Item { implicitHeight: 16 }
            ExerciseSets { Layout.fillWidth: true; model: root.model }
            // In reading order, the last figure at the right edge.
            Row {
                objectName: "allSetsAverages"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8
                spacing: 12
                Repeater {
                    model: root.model.averages
                    delegate: Text {
                        required property var modelData
                        text: modelData.text + modelData.delta
                        font: Theme.labelSmall.font
                        color: Theme.text
                    }
                }
            }
            Row {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                // Only an exercise with a rest of its own offers to change it here.
                Button {
                    objectName: "editRest"
                    visible: root.model.hasOwnRest
                    flat: true
                    icon.name: "timer"
                    text: Texts.workout.baseExercisePlayer.editRestTimer
                    Material.foreground: Theme.primaryAccent
                    onClicked: root.model.editRestFromAllSets()
                }
                AddSetItem { model: root.model }
            }
            Item { implicitHeight: 200 }
        }
    }
}
