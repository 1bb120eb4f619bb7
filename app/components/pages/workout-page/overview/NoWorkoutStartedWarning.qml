import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// In place of a workout that does not run: how to start one, and the way to the workouts.
Item {
    id: root
    signal findWorkout()

    objectName: "noWorkoutStartedWarning"
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        // Fixed texts in every language.
        Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.workoutOverview.noWorkoutStarted; font.pixelSize: 18; font.bold: true; color: Theme.text }
        Item { implicitHeight: 8 }
        Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.workoutOverview.noWorkoutStartedHint; font.pixelSize: 14; color: Theme.textAlpha }
        Item { implicitHeight: 16 }
        KitFilledButton {
            objectName: "findWorkout"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.workout.workoutOverview.findWorkout
            onClicked: root.findWorkout()
        }
    }
}
