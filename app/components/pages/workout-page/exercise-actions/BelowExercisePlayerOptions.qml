import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The exercise options under the player of a distance-sensor exercise.
ColumnLayout {
    id: root
    required property BelowExercisePlayerOptionsViewModel model

    objectName: "belowExercisePlayerOptions"
    spacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.topMargin: 16
        Layout.rightMargin: 8
        Layout.bottomMargin: 68
        spacing: 4
        Text {
            text: Texts.workout.belowExerciseOptions.title
            font: Theme.labelMedium.font
            color: Theme.text
        }
        WorkoutSettingsButton {
            model: root.model.settingsButton
        }
        Button {
            objectName: "swapExercise"
            visible: root.model.showsSwap
            flat: true
            icon.name: "swap_horiz"
            text: Texts.workout.belowExerciseOptions.swapExercise
            Material.foreground: Theme.primaryAccent
            onClicked: root.model.swap()
        }
        Row {
            spacing: 4
            Button {
                objectName: "recordingToggle"
                flat: true
                icon.name: root.model.recordingIcon
                text: root.model.recordingText
                Material.foreground: Theme.primaryAccent
                onClicked: root.model.toggleRecording()
            }
            ToolButton {
                objectName: "recordingHelp"
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "help_outline"; size: 18; color: Theme.textAlpha }
                ToolTip.visible: hovered || pressed
                ToolTip.text: Texts.workout.belowExerciseOptions.exerciseRecording.title + "\n\n"
                              + Texts.workout.belowExerciseOptions.exerciseRecording.message
            }
        }
        Button {
            objectName: "exerciseStatistics"
            flat: true
            icon.name: "trending_up"
            text: Texts.workout.belowExerciseOptions.exerciseStatistics
            Material.foreground: Theme.primaryAccent
            onClicked: root.model.openStatistics()
        }
    }
}
