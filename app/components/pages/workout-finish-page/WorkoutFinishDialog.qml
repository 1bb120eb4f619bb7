import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutFinishPage

// The body of the finish dialog: what completing means, the workout's name and note, the choice to keep
// set videos and the way to discard the workout. The kit dialog around it draws the title and the buttons.
ColumnLayout {
    id: root
    required property WorkoutFinishDialogViewModel model

    spacing: 16
    width: 360

    Text {
        Layout.fillWidth: true
        text: Texts.workout.finishPage.completeDialog.message
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Theme.text
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            Layout.leftMargin: 4
            text: Texts.workout.finishPage.completeDialog.workoutNameLabel
            font: Theme.labelSmall.font
            color: Theme.text
        }
        WorkoutNameInput { Layout.fillWidth: true; fields: root.model.fields; insets: 0 }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            text: Texts.workout.finishPage.completeDialog.workoutNoteLabel
            font: Theme.labelSmall.font
            color: Theme.text
        }
        WorkoutNote { Layout.fillWidth: true; fields: root.model.fields }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        CheckBox {
            objectName: "saveVideoRecordings"
            visible: root.model.showRecordingsOption
            text: Texts.workout.recordingSettings.saveVideoRecordings
            checked: root.model.storeVideoRecordings
            Material.accent: Theme.error
            Material.foreground: Theme.error
            onToggled: root.model.storeVideoRecordings = checked
        }
        Button {
            objectName: "deleteAndDiscard"
            flat: true
            Material.foreground: Theme.error
            contentItem: Row {
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "delete"; size: 20; color: Theme.error }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.workout.finishPage.completeDialog.deleteAndDiscard
                    font: Theme.labelLarge.font
                    color: Theme.error
                }
            }
            onClicked: root.model.discard()
        }
    }
}
