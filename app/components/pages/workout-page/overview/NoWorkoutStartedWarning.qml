import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// In place of a workout that does not run: how to start one, and the way to the workouts.
Item {
    id: root
    signal findWorkout()

    objectName: "noWorkoutStartedWarning"
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        // Fixed texts in every language.
        Text { Layout.alignment: Qt.AlignHCenter; text: "No Workout Started"; font.pixelSize: 18; font.bold: true; color: Theme.text }
        Item { implicitHeight: 8 }
        Text { Layout.alignment: Qt.AlignHCenter; text: "Open a Workout and click on \"Start Workout\""; font.pixelSize: 14; color: Theme.textAlpha }
        Item { implicitHeight: 16 }
        KitFilledButton {
            objectName: "findWorkout"
            Layout.alignment: Qt.AlignHCenter
            text: "Find Workout Here"
            onClicked: root.findWorkout()
        }
    }
}
