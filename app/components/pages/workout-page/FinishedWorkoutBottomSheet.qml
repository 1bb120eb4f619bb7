import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The panel shown once the last set is over: the workout's name, running time and note, whether the set
// recordings are kept, and "Finish & Save Workout", which runs the same finish as the finish dialog.
ColumnLayout {
    id: root
    required property FinishedWorkoutBottomSheetModel model
    signal closeRequested()

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "finishedTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            text: Texts.workout.workoutOverview.workoutFinished
            font: Theme.titleMedium.font
            color: Theme.text
        }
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
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        TextField {
            objectName: "workoutName"
            Layout.fillWidth: true
            placeholderText: Texts.workout.finishPage.workoutName
            text: root.model.workoutName
            onTextEdited: root.model.workoutName = text
        }
        WorkoutDuration { text: root.model.durationText }
    }
    TextArea {
        objectName: "workoutNote"
        visible: root.model.hasWorkout
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        wrapMode: TextEdit.Wrap
        placeholderText: Texts.workout.finishPage.workoutNote.hint
        text: root.model.workoutNote
        onTextChanged: root.model.workoutNote = text
    }
    CheckBox {
        objectName: "saveRecordings"
        visible: root.model.showsSaveRecordings
        text: Texts.workout.recordingSettings.saveVideoRecordings
        checked: root.model.storeVideoRecording
        onToggled: root.model.storeVideoRecording = checked
    }
    Item { implicitHeight: 8 }
    KitFilledButton {
        objectName: "finishAndSave"
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        iconName: "check"
        text: Texts.workout.workoutOverview.finishAndSaveWorkout
        onClicked: root.model.finish()
    }
    Item { implicitHeight: 8 }
}
