import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutFinishPage
import Movara.WorkoutPage

// The strip's card once the last set is done: a congratulation, the workout's name, duration and note, and
// the button that finishes and saves it through the same finish (sign-in check included) as the finish dialog.
MyCard {
    id: root
    required property FinishedWorkoutBottomSheetModel model
    required property WorkoutTextFieldsViewModel fields
    required property string durationText
    signal closeRequested()

    color: Theme.background05
    borderWidth: 1
    borderColor: Theme.foreground
    borderRadius: ({ topLeft: 20, topRight: 20, bottomLeft: 0, bottomRight: 0 })

    ColumnLayout {
        width: root.width
        spacing: 0

        Item { implicitHeight: 16 }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            ColumnLayout {
                spacing: 0
                Text { text: Texts.workout.workoutOverview.youMadeIt; font: Theme.bodyMedium.font; color: Theme.text }
                Text {
                    objectName: "finishedTitle"
                    text: Texts.workout.workoutOverview.workoutFinished
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "closeFinished"
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.closeRequested()
            }
        }
        RowLayout {
            visible: root.model.hasWorkout
            Layout.fillWidth: true
            Layout.preferredHeight: 74
            WorkoutNameInput { Layout.fillWidth: true; fields: root.fields }
            WorkoutDuration { text: root.durationText; cardColor: Theme.foreground }
            Item { implicitWidth: 8 }
        }
        WorkoutNote {
            visible: root.model.hasWorkout
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            fields: root.fields
        }
        Item { implicitHeight: 8 }
        KitFilledButton {
            objectName: "finishAndSave"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            verticalPadding: 14
            iconName: "check"
            text: Texts.workout.workoutOverview.finishAndSaveWorkout
            onClicked: root.model.finish()
        }
        Item { implicitHeight: 8 }
    }
}
