import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// "Player Settings": opens the workout settings; `closed` follows once they have been left.
Button {
    id: root
    objectName: "workoutSettingsButton"
    required property WorkoutSettingsButtonViewModel model
    signal closed()

    flat: true
    text: Texts.workout.belowExerciseOptions.playerSettings
    icon.name: "settings"
    Material.foreground: Theme.primaryAccent
    onClicked: root.model.open()

    Connections {
        target: root.model
        function onClosed() { root.closed() }
    }
}
