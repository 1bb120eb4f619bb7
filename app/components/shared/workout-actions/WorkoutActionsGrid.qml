import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// "Start a workout": a heading over tiles in rows of two, each starting a workout its own way. An odd
// last tile keeps the left half of its row.
Column {
    id: root
    // Action names; undefined for the default actions.
    property var options: undefined
    // The client a coach starts workouts for; empty for the signed-in user.
    property string uid: ""

    readonly property WorkoutActionsGridViewModel model: WorkoutActionsGridViewModel {
        options: root.options
        uid: root.uid
        onTranscribeRequested: transcribeDialog.open()
    }

    spacing: 10

    Heading {
        objectName: "workoutActionsHeading"
        width: parent.width
        text: root.model.heading
    }
    Repeater {
        model: root.model.rows
        delegate: Row {
            id: row
            required property var modelData
            width: root.width
            spacing: 10
            Repeater {
                model: row.modelData
                delegate: WorkoutActionTile {
                    required property var modelData
                    width: (root.width - 10) / 2
                    action: modelData
                    onTapped: root.model.trigger(modelData.id)
                }
            }
        }
    }

    OnDemandPopup {
        id: transcribeDialog
        sourceComponent: TranscribeWorkoutDialog {
            onConfirmed: (text, image) => root.model.transcribe(text, image)
        }
    }
}
